{
  "name": "UiResultPanel",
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
          "picture": "Sprites/Scene/background",
          "color": "#9c8a84"
        }
      ]
    },
    {
      "name": "Card",
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            40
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
          "name": "Img_Won",
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                470
              ],
              "sizeDelta": [
                250,
                250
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
          "name": "Lab_Title",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                320
              ],
              "sizeDelta": [
                520,
                90
              ]
            },
            {
              "type": "Text",
              "text": "Victory",
              "fontSize": 56,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Img_Coin",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -50,
                180
              ],
              "sizeDelta": [
                72,
                72
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/Scene/coin",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Lab_Coin",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                110,
                180
              ],
              "sizeDelta": [
                200,
                90
              ]
            },
            {
              "type": "Text",
              "text": "0",
              "fontSize": 56,
              "color": "#4a3a3a",
              "alignment": "MiddleLeft",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Lab_Content",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                50
              ],
              "sizeDelta": [
                540,
                100
              ]
            },
            {
              "type": "Text",
              "text": "",
              "fontSize": 36,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "wrap": true
            }
          ]
        },
        {
          "name": "Btn_Ad",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -120
              ],
              "sizeDelta": [
                420,
                120
              ]
            },
            {
              "type": "Image",
              "color": "#ffffff00"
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
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    0
                  ],
                  "sizeDelta": [
                    420,
                    120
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
                  "name": "Icon",
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        -148.0,
                        3
                      ],
                      "sizeDelta": [
                        64,
                        64
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/icon_video",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Lab_Ad",
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        36,
                        3
                      ],
                      "sizeDelta": [
                        310,
                        80
                      ]
                    },
                    {
                      "type": "Text",
                      "text": "Double",
                      "fontSize": 38,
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
          "name": "Btn_Menu",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -270
              ],
              "sizeDelta": [
                420,
                120
              ]
            },
            {
              "type": "Image",
              "color": "#ffffff00"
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
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    0
                  ],
                  "sizeDelta": [
                    420,
                    120
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/btn_sky",
                  "raycastTarget": false
                }
              ],
              "children": [
                {
                  "name": "Icon",
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        -148.0,
                        3
                      ],
                      "sizeDelta": [
                        64,
                        64
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/icon_home",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Lab_Home",
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        36,
                        3
                      ],
                      "sizeDelta": [
                        310,
                        80
                      ]
                    },
                    {
                      "type": "Text",
                      "text": "Home",
                      "fontSize": 38,
                      "color": "#ffffff",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {
                      "type": "MulLanguage",
                      "ChText": "返回主页",
                      "EnText": "Home",
                      "JapanText": "ホーム"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "Img_Lost",
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                426
              ],
              "sizeDelta": [
                360,
                60
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/Doufu/doufu_0_blank",
              "raycastTarget": false
            }
          ],
          "children": [
            {
              "name": "Face",
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    6
                  ],
                  "sizeDelta": [
                    110,
                    46
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/Doufu/face_dizzy",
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
