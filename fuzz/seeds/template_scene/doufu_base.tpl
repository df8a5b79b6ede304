t{
  "name": "doufu_base",
  "children": [
    {
      "name": "Image",
      "transform": {
        "scale": [100, 100, 1]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Doufu/doufu_0",
          "sortingOrder": 0,
          "pivot": [0.5, 0]
        }
      ]
    },
    {
      "name": "Anim",
      "active": false,
      "components": [
        {
          "type": "Animator",
          "states": {
            "doufu_drop": "Anim/doufu_drop",
            "doufu_drop_left": "Anim/doufu_drop_left",
            "doufu_drop_right": "Anim/doufu_drop_right",
            "doufu_hit_left": "Anim/doufu_hit_left",
            "doufu_hit_right": "Anim/doufu_hit_right"
          },
          "defaultState": "doufu_drop"
        }
      ],
      "children": [
        {
          "name": "Slab",
          "transform": {
            "scale": [100, 100, 1]
          },
          "components": [
            {
              "type": "Sprite",
              "picture": "Sprites/Doufu/doufu_0_blank",
              "sortingOrder": 0,
              "pivot": [0.5, 0]
            }
          ]
        },
        {
          "name": "Face",
          "transform": {
            "position": [0, 45, 0],
            "scale": [100, 100, 1]
          },
          "components": [
            {
              "type": "Sprite",
              "picture": "Sprites/Doufu/face_idle",
              "sortingOrder": 1
            }
          ]
        }
      ]
    },
    {
      "name": "Text",
      "transform": {
        "position": [150, 50, 0],
        "scale": [100, 100, 1]
      },
      "components": [
        {
          "type": "TextMesh",
          "text": "",
          "fontSize": 32,
          "color": "#4a3a3a",
          "anchor": "MiddleCenter",
          "sortingOrder": 2
        }
      ]
    }
  ]
}
