t{
  "name": "TX_Win",
  "components": [
    {
      "type": "Animator",
      "states": {
        "play": "Anim/fx_win"
      },
      "defaultState": "play"
    }
  ],
  "children": [
    {
      "name": "Burst",
      "transform": {
        "position": [0, 1.0, 0]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Scene/win_burst",
          "sortingOrder": 8
        }
      ]
    }
  ]
}
