{
  "name": "UiPlayPanel",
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
      "name": "Obj_Operate",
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
          "color": "#ffffff00"
        }
      ]
    },
    {
      "name": "Tr_Level",
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            1
          ],
          "anchorMax": [
            0.5,
            1
          ],
          "anchoredPosition": [
            0,
            -150
          ],
          "sizeDelta": [
            640,
            100
          ]
        }
      ],
      "children": [
        {
          "name": "Img_ProgressBack",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                0
              ],
              "sizeDelta": [
                420,
                30
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/progress_bg",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Img_Progress",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                0
              ],
              "sizeDelta": [
                420,
                30
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/progress_fill",
              "raycastTarget": false,
              "imageType": "filled",
              "fillMethod": "horizontal",
              "fillOrigin": "left",
              "fillAmount": 0
            }
          ]
        },
        {
          "name": "Img_Cur",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -265,
                0
              ],
              "sizeDelta": [
                100,
                100
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/btn_round_peach",
              "raycastTarget": false
            }
          ],
          "children": [
            {
              "name": "Lab_CurLevel",
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    3
                  ],
                  "sizeDelta": [
                    100,
                    80
                  ]
                },
                {
                  "type": "Text",
                  "text": "1",
                  "fontSize": 44,
                  "color": "#ffffff",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Img_Next",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                265,
                0
              ],
              "sizeDelta": [
                100,
                100
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/btn_round_mint",
              "raycastTarget": false
            }
          ],
          "children": [
            {
              "name": "Lab_NextLevel",
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    3
                  ],
                  "sizeDelta": [
                    100,
                    80
                  ]
                },
                {
                  "type": "Text",
                  "text": "2",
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
      "name": "Lab_Score",
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            1
          ],
          "anchorMax": [
            0.5,
            1
          ],
          "anchoredPosition": [
            0,
            -56
          ],
          "sizeDelta": [
            400,
            72
          ]
        },
        {
          "type": "Text",
          "text": "0",
          "fontSize": 56,
          "color": "#4a3a3a",
          "alignment": "MiddleCenter",
          "raycastTarget": false
        },
        {
          "type": "Outline",
          "effectColor": "#ffffff",
          "effectDistance": [
            3,
            -3
          ]
        }
      ]
    },
    {
      "name": "FlowAnchor",
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            1
          ],
          "anchorMax": [
            0.5,
            1
          ],
          "anchoredPosition": [
            130,
            -66
          ],
          "sizeDelta": [
            0,
            0
          ]
        }
      ],
      "children": [
        {
          "name": "Tr_FlowText",
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                0
              ],
              "sizeDelta": [
                140,
                60
              ]
            }
          ],
          "active": false,
          "children": [
            {
              "name": "Lab_FlowText",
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
                  "type": "Text",
                  "text": "+1",
                  "fontSize": 48,
                  "color": "#e57a6b",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "Outline",
                  "effectColor": "#ffffff",
                  "effectDistance": [
                    3,
                    -3
                  ]
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "Obj_TapHint",
      "active": false,
      "components": [
        {
          "type": "UiRect",
          "anchoredPosition": [
            0,
            -340
          ],
          "sizeDelta": [
            600,
            80
          ]
        }
      ],
      "children": [
        {
          "name": "Lab_TapHint",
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
              "type": "Text",
              "text": "Tap to jump",
              "fontSize": 44,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "Outline",
              "effectColor": "#ffffff",
              "effectDistance": [
                3,
                -3
              ]
            },
            {
              "type": "MulLanguage",
              "ChText": "点击屏幕跳跃",
              "EnText": "Tap to jump",
              "JapanText": "タップでジャンプ"
            }
          ]
        }
      ]
    }
  ]
}
