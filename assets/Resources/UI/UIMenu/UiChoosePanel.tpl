{
  "name": "UiChoosePanel",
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
          "name": "Lab_Title",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                335
              ],
              "sizeDelta": [
                500,
                80
              ]
            },
            {
              "type": "Text",
              "text": "Free gift",
              "fontSize": 52,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "免费领取",
              "EnText": "Free gift",
              "JapanText": "無料プレゼント"
            }
          ]
        },
        {
          "name": "Lab_Tip",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                262
              ],
              "sizeDelta": [
                520,
                50
              ]
            },
            {
              "type": "Text",
              "text": "Watch a video to get it",
              "fontSize": 32,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "看视频即可获得",
              "EnText": "Watch a video to get it",
              "JapanText": "動画を見てもらおう"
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
        },
        {
          "name": "Glow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                5
              ],
              "sizeDelta": [
                420,
                420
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
          "name": "TrRole",
          "layer": 5,
          "transform": {
            "position": [
              0,
              -150,
              0
            ],
            "scale": [
              160,
              160,
              1
            ]
          },
          "children": [
            {
              "template": "Role/role_1"
            }
          ]
        },
        {
          "name": "TrDoufu",
          "layer": 5,
          "transform": {
            "position": [
              0,
              -40,
              0
            ],
            "scale": [
              0.9,
              0.9,
              1
            ]
          },
          "children": [
            {
              "template": "Doufu/doufu_1"
            }
          ]
        },
        {
          "name": "Btn_Ad",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -300
              ],
              "sizeDelta": [
                340,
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
              "name": "Icon",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -100,
                    3
                  ],
                  "sizeDelta": [
                    60,
                    60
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
              "name": "Lab_Get",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    30,
                    3
                  ],
                  "sizeDelta": [
                    200,
                    70
                  ]
                },
                {
                  "type": "Text",
                  "text": "Get it",
                  "fontSize": 44,
                  "color": "#ffffff",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "领取",
                  "EnText": "Get it",
                  "JapanText": "もらう"
                }
              ]
            }
          ]
        }
      ]
    }
  ]
}
