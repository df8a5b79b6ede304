{
  "name": "SampleNetEcho",
  "children": [
    {
      "name": "Camera",
      "components": [
        {
          "type": "Camera",
          "clearFlags": "SolidColor",
          "background": "#fff6e6",
          "cullingMask": [
            "UI"
          ]
        }
      ]
    },
    {
      "name": "EventSystem",
      "components": [
        {
          "type": "EventSystem"
        },
        {
          "type": "StandaloneInputModule"
        }
      ]
    },
    {
      "name": "Canvas",
      "layer": 5,
      "components": [
        {
          "type": "UiRect"
        },
        {
          "type": "Canvas",
          "renderMode": "camera",
          "camera": "../Camera"
        },
        {
          "type": "CanvasScaler",
          "scaleMode": "scaleWithScreenSize",
          "referenceResolution": [
            720,
            1280
          ],
          "matchMode": "matchWidthOrHeight",
          "match": 0
        },
        {
          "type": "GraphicRaycaster"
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
                540
              ],
              "sizeDelta": [
                680,
                100
              ]
            },
            {
              "type": "Text",
              "text": "Echo",
              "fontSize": 84,
              "color": "#64a8e6",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Lab_Status",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                440
              ],
              "sizeDelta": [
                680,
                60
              ]
            },
            {
              "type": "Text",
              "text": "connecting...",
              "fontSize": 34,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Btn_Send",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                300
              ],
              "sizeDelta": [
                360,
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
                    3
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
                  "type": "Text",
                  "text": "Send",
                  "fontSize": 48,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Lab_Answers",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -200
              ],
              "sizeDelta": [
                640,
                820
              ]
            },
            {
              "type": "Text",
              "text": "",
              "fontSize": 32,
              "color": "#4a3a3a",
              "alignment": "UpperLeft",
              "raycastTarget": false
            }
          ]
        }
      ]
    }
  ]
}
