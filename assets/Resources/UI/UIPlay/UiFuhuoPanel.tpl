{
  "name": "UiFuhuoPanel",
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
          "picture": "Sprites/UI/white",
          "color": "#4a3a3aa6"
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
            660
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
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                240
              ],
              "sizeDelta": [
                500,
                80
              ]
            },
            {
              "type": "Text",
              "text": "Continue?",
              "fontSize": 52,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "继续游戏？",
              "EnText": "Continue?",
              "JapanText": "続けますか？"
            }
          ]
        },
        {
          "name": "Lab_Tip",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                160
              ],
              "sizeDelta": [
                520,
                50
              ]
            },
            {
              "type": "Text",
              "text": "Watch a video to revive",
              "fontSize": 32,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "观看视频即可复活",
              "EnText": "Watch a video to revive",
              "JapanText": "動画を見て復活"
            }
          ]
        },
        {
          "name": "Img_Dizzy",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                55
              ],
              "sizeDelta": [
                336,
                56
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
                    120,
                    50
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
        },
        {
          "name": "Lab_Content",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -55
              ],
              "sizeDelta": [
                540,
                90
              ]
            },
            {
              "type": "Text",
              "text": "",
              "fontSize": 34,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false,
              "wrap": true
            }
          ],
          "active": false
        },
        {
          "name": "Btn_Ad",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -185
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
                  "name": "Lab_Revive",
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
                      "text": "Revive",
                      "fontSize": 38,
                      "color": "#ffffff",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    },
                    {
                      "type": "MulLanguage",
                      "ChText": "复活",
                      "EnText": "Revive",
                      "JapanText": "復活"
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "Btn_Close",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                250,
                280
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
          "active": false,
          "children": [
            {
              "name": "Icon",
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    3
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
  ]
}
