t{
  "name": "QuitHint",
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
    }
  ],
  "children": [
    {
      "name": "Pill",
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            -420
          ],
          "sizeDelta": [
            560,
            84
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/panel",
          "raycastTarget": false
        }
      ],
      "children": [
        {
          "name": "Lab_Hint",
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
              "type": "Text",
              "text": "Press Esc again to quit",
              "fontSize": 34,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "再按一次 Esc 退出",
              "EnText": "Press Esc again to quit",
              "JapanText": "もう一度 Esc で終了"
            }
          ]
        }
      ]
    }
  ]
}
