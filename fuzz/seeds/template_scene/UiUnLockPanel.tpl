t{
  "name": "UiUnLockPanel",
  "layer": 5,
  "components": [
    {
      "type": "UiRect",
      "anchoredPosition": [
        0,
        0
      ],
      "sizeDelta": [
        720,
        1280
      ]
    }
  ],
  "children": [
    {
      "name": "Dim",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0,
            0
          ],
          "anchorMax": [
            1,
            1
          ],
          "sizeDelta": [
            0,
            0
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/white",
          "color": "#4a3a3aa6"
        }
      ]
    },
    {
      "name": "Card",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            0
          ],
          "sizeDelta": [
            600,
            820
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/panel"
        }
      ],
      "children": [
        {
          "name": "Lab_Title",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                320
              ],
              "sizeDelta": [
                500,
                80
              ]
            },
            {
              "type": "Text",
              "text": "Unlocked!",
              "fontSize": 52,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "恭喜获得",
              "EnText": "Unlocked!",
              "JapanText": "ゲット！"
            }
          ]
        },
        {
          "name": "Glow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                20
              ],
              "sizeDelta": [
                420,
                420
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/Scene/win_burst",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "TrRole",
          "layer": 5,
          "transform": {
            "position": [
              0,
              -130,
              0
            ],
            "scale": [
              160,
              160,
              1
            ]
          },
          "children": []
        },
        {
          "name": "TrDoufu",
          "layer": 5,
          "transform": {
            "position": [
              0,
              -25,
              0
            ],
            "scale": [
              0.9,
              0.9,
              1
            ]
          },
          "children": []
        },
        {
          "name": "Btn_Use",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -300
              ],
              "sizeDelta": [
                320,
                120
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/btn_peach"
            },
            {
              "type": "Button"
            }
          ],
          "children": [
            {
              "name": "Lab_Use",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    3
                  ],
                  "sizeDelta": [
                    300,
                    70
                  ]
                },
                {
                  "type": "Text",
                  "text": "Use",
                  "fontSize": 44,
                  "color": "#ffffff",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "使用",
                  "EnText": "Use",
                  "JapanText": "使う"
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
