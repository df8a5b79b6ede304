{
  "name": "CountPanel",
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
      "name": "Lab_Hint",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            520
          ],
          "sizeDelta": [
            680,
            60
          ]
        },
        {
          "type": "Text",
          "text": "Tap the star",
          "fontSize": 40,
          "color": "#6a7a8a",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "Lab_Count",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            380
          ],
          "sizeDelta": [
            400,
            140
          ]
        },
        {
          "type": "Text",
          "text": "0",
          "fontSize": 120,
          "color": "#4a3a3a",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "Btn_Back",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            -480
          ],
          "sizeDelta": [
            400,
            130
          ]
        },
        {
          "type": "Image",
          "color": "#e07a5a"
        },
        {
          "type": "Button"
        }
      ],
      "children": [
        {
          "name": "Label",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                0
              ],
              "sizeDelta": [
                380,
                110
              ]
            },
            {
              "type": "Text",
              "text": "Back",
              "fontSize": 44,
              "color": "#ffffff",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        }
      ]
    }
  ]
}
