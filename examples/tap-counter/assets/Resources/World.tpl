{
  "name": "World",
  "children": [
    {
      "name": "Camera",
      "components": [
        {
          "type": "Camera",
          "orthographicSize": 6.4,
          "clearFlags": "SolidColor",
          "background": "#e8f4ff",
          "cullingMask": [
            "Default"
          ]
        },
        {
          "type": "SpriteRaycaster"
        }
      ]
    },
    {
      "name": "Star",
      "transform": {
        "position": [
          0,
          0,
          0
        ]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/star"
        }
      ]
    }
  ]
}
