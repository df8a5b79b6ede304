t{
  "name": "drop",
  "components": [
    {
      "type": "Animator",
      "states": {
        "play": "Anim/fx_drop"
      },
      "defaultState": "play"
    }
  ],
  "children": [
    {
      "name": "Sparkle",
      "transform": {
        "position": [0, 1, 0]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Scene/sparkle",
          "sortingOrder": 8,
          "pivot": [0.5, 0]
        }
      ]
    }
  ]
}
