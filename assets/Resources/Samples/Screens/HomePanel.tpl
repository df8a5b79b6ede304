{
  "name": "HomePanel",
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
          "anchorMin": [
            0,
            0
          ],
          "anchorMax": [
            1,
            1
          ],
          "anchoredPosition": [
            0,
            0
          ],
          "sizeDelta": [
            0,
            0
          ]
        },
        {
          "type": "Image",
          "color": "#fff6e6",
          "raycastTarget": false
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
            480
          ],
          "sizeDelta": [
            680,
            110
          ]
        },
        {
          "type": "Text",
          "text": "Home",
          "fontSize": 84,
          "color": "#4a3a3a",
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
            300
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
      "name": "Lab_Clock",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            220
          ],
          "sizeDelta": [
            680,
            60
          ]
        },
        {
          "type": "Text",
          "text": "",
          "fontSize": 36,
          "color": "#8a7a70",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        }
      ]
    },
    {
      "name": "Btn_Open",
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
          "picture": "Sprites/UI/btn_peach"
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
              "text": "Counter",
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
