t{
  "name": "UiInsertPanel",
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
          "type": "RawImage",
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
            840
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/panel"
        }
      ],
      "children": [
        {
          "name": "Img_Texture",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                60
              ],
              "sizeDelta": [
                520,
                600
              ]
            },
            {
              "type": "RawImage",
              "color": "#ffffff",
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
                -320
              ],
              "sizeDelta": [
                400,
                110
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
                      "fontSize": 42,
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
                250,
                370
              ],
              "sizeDelta": [
                100,
                100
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
                    56.00000000000001,
                    56.00000000000001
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