{
  "name": "UiVideoPanel",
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
      "name": "Card",
      "layer": 5,
      "transform": {
        "scale": [
          0.65,
          0.65,
          1
        ]
      },
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            258,
            168
          ],
          "sizeDelta": [
            220,
            372
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/panel"
        }
      ],
      "children": [
        {
          "name": "Frame",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                55
              ],
              "sizeDelta": [
                147,
                252
              ]
            },
            {
              "type": "RawImage",
              "color": "#4a3a3a",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "VideoPlayer",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                55
              ],
              "sizeDelta": [
                135,
                240
              ]
            },
            {
              "type": "RawImage",
              "color": "#ffffff",
              "raycastTarget": false
            },
            {
              "type": "VideoPlayer",
              "loop": true
            }
          ]
        },
        {
          "name": "Lab_Name",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -92
              ],
              "sizeDelta": [
                204,
                34
              ]
            },
            {
              "type": "Text",
              "text": "",
              "fontSize": 24,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Btn_Url",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -143
              ],
              "sizeDelta": [
                164,
                60
              ]
            },
            {
              "type": "RawImage",
              "color": "#00000000"
            },
            {
              "type": "Button",
              "transition": "none"
            },
            {
              "type": "ButtonAnim",
              "MoveImg": "Face",
              "TargetPosition": [
                0,
                -4,
                0
              ]
            }
          ],
          "children": [
            {
              "name": "Face",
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
                  "picture": "Sprites/UI/btn_mint",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "Lab_UrlText",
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
                      ],
                      "anchoredPosition": [
                        0,
                        3
                      ]
                    },
                    {
                      "type": "Text",
                      "text": "Get it",
                      "fontSize": 28,
                      "color": "#ffffff",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {
                      "type": "MulLanguage",
                      "ChText": "去看看",
                      "EnText": "Get it",
                      "JapanText": "見てみる"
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
                84,
                170
              ],
              "sizeDelta": [
                60,
                60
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
                    2
                  ],
                  "sizeDelta": [
                    33.6,
                    33.6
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
  ]
}
