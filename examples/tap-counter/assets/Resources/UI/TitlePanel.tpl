{
  "name": "TitlePanel",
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
      "name": "Background",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            0
          ],
          "sizeDelta": [
            0,
            0
          ],
          "anchorMin": [
            0,
            0
          ],
          "anchorMax": [
            1,
            1
          ]
        },
        {
          "type": "Image",
          "color": "#e8f4ff"
        }
      ]
    },
    {
      "name": "Lab_Title",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            420
          ],
          "sizeDelta": [
            680,
            110
          ]
        },
        {
          "type": "Text",
          "text": "Tap Counter",
          "fontSize": 84,
          "color": "#4a3a3a",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "Lab_Best",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            260
          ],
          "sizeDelta": [
            680,
            70
          ]
        },
        {
          "type": "Text",
          "text": "",
          "fontSize": 44,
          "color": "#4a3a3a",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "Btn_Play",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            -300
          ],
          "sizeDelta": [
            400,
            130
          ]
        },
        {
          "type": "Image",
          "color": "#5a9be0"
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
              "text": "Play",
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
