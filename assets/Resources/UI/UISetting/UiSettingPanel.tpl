{
  "name": "UiSettingPanel",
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
            520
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
                185
              ],
              "sizeDelta": [
                440,
                80
              ]
            },
            {
              "type": "Text",
              "text": "Settings",
              "fontSize": 52,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "设置",
              "EnText": "Settings",
              "JapanText": "設定"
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
                220
              ],
              "sizeDelta": [
                100,
                100
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/white",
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
                  "picture": "Sprites/UI/btn_round_peach",
                  "raycastTarget": false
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
            }
          ]
        },
        {
          "name": "Line",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                105
              ],
              "sizeDelta": [
                500,
                4
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/white",
              "color": "#4a3a3a33",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Sound",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                15
              ],
              "sizeDelta": [
                520,
                130
              ]
            }
          ],
          "children": [
            {
              "name": "IconBg",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -200,
                    0
                  ],
                  "sizeDelta": [
                    96,
                    96
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/btn_round_sky",
                  "raycastTarget": false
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
                      "picture": "Sprites/UI/icon_sound_on",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Lab_SoundText",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -10,
                    0
                  ],
                  "sizeDelta": [
                    240,
                    60
                  ]
                },
                {
                  "type": "Text",
                  "text": "Sound",
                  "fontSize": 40,
                  "color": "#4a3a3a",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "音效",
                  "EnText": "Sound",
                  "JapanText": "サウンド"
                }
              ]
            },
            {
              "name": "Btn_Sound",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    180,
                    0
                  ],
                  "sizeDelta": [
                    140,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/switch_off"
                },
                {
                  "type": "Button",
                  "transition": "none"
                }
              ],
              "children": [
                {
                  "name": "on",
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
                      "picture": "Sprites/UI/switch_on",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "Shake",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -135
              ],
              "sizeDelta": [
                520,
                130
              ]
            }
          ],
          "children": [
            {
              "name": "IconBg",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -200,
                    0
                  ],
                  "sizeDelta": [
                    96,
                    96
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/btn_round_sky",
                  "raycastTarget": false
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
                      "picture": "Sprites/UI/icon_vibrate_on",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Lab_ShakeText",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -10,
                    0
                  ],
                  "sizeDelta": [
                    240,
                    60
                  ]
                },
                {
                  "type": "Text",
                  "text": "Vibration",
                  "fontSize": 40,
                  "color": "#4a3a3a",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "震动",
                  "EnText": "Vibration",
                  "JapanText": "バイブ"
                }
              ]
            },
            {
              "name": "Btn_Shake",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    180,
                    0
                  ],
                  "sizeDelta": [
                    140,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/switch_off"
                },
                {
                  "type": "Button",
                  "transition": "none"
                }
              ],
              "children": [
                {
                  "name": "on",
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
                      "picture": "Sprites/UI/switch_on",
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
  ]
}