{
  "name": "CounterPanel",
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
            560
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
                190
              ],
              "sizeDelta": [
                440,
                80
              ]
            },
            {
              "type": "Text",
              "text": "Counter",
              "fontSize": 56,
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
                70
              ],
              "sizeDelta": [
                440,
                90
              ]
            },
            {
              "type": "Text",
              "text": "0",
              "fontSize": 72,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Btn_Add",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -90
              ],
              "sizeDelta": [
                320,
                120
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/btn_mint"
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
                    300,
                    100
                  ]
                },
                {
                  "type": "Text",
                  "text": "+1",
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
    },
    {
      "name": "Btn_Close",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            250,
            230
          ],
          "sizeDelta": [
            96,
            96
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/btn_round_peach"
        },
        {
          "type": "Button"
        }
      ],
      "children": [
        {
          "name": "Icon",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                0
              ],
              "sizeDelta": [
                56,
                56
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/icon_close",
              "raycastTarget": false
            }
          ]
        }
      ]
    }
  ]
}
