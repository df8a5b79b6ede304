{
  "name": "UiMenuPanel",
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
    }
  ],
  "children": [
    {
      "name": "CoinBar",
      "layer": 5,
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
            -170,
            -80
          ],
          "sizeDelta": [
            300,
            100
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/btn_butter",
          "raycastTarget": false
        }
      ],
      "children": [
        {
          "name": "CoinIcon",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -105,
                3
              ],
              "sizeDelta": [
                64,
                64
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
              "text": "0",
              "fontSize": 44,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "RecordBar",
      "layer": 5,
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
            170,
            -80
          ],
          "sizeDelta": [
            300,
            100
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
          "name": "Lab_RecordTitle",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -60,
                3
              ],
              "sizeDelta": [
                150,
                60
              ]
            },
            {
              "type": "Text",
              "text": "Best",
              "fontSize": 36,
              "color": "#ffffff",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "最高",
              "EnText": "Best",
              "JapanText": "ベスト"
            }
          ]
        },
        {
          "name": "Lab_Record",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                75,
                3
              ],
              "sizeDelta": [
                130,
                70
              ]
            },
            {
              "type": "Text",
              "text": "0",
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
      "name": "Logos",
      "layer": 5,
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
            -245
          ],
          "sizeDelta": [
            460,
            214
          ]
        }
      ],
      "children": [
        {
          "name": "ChLogo",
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
              "picture": "Sprites/UI/logo_zh",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "EnLogo",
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
              "picture": "Sprites/UI/logo_en",
              "raycastTarget": false
            }
          ]
        }
      ]
    },
    {
      "name": "LevelBar",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            0
          ],
          "anchorMax": [
            0.5,
            0
          ],
          "anchoredPosition": [
            0,
            360
          ],
          "sizeDelta": [
            250,
            72
          ]
        },
        {
          "type": "Image",
          "picture": "Sprites/UI/btn_lilac",
          "raycastTarget": false
        }
      ],
      "children": [
        {
          "name": "Lab_LevelTitle",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -45,
                3
              ],
              "sizeDelta": [
                150,
                60
              ]
            },
            {
              "type": "Text",
              "text": "Level",
              "fontSize": 32,
              "color": "#ffffff",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "关卡",
              "EnText": "Level",
              "JapanText": "レベル"
            }
          ]
        },
        {
          "name": "Lab_Guanka",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                70,
                3
              ],
              "sizeDelta": [
                110,
                70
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
      "name": "Btn_Guanka",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            0
          ],
          "anchorMax": [
            0.5,
            0
          ],
          "anchoredPosition": [
            0,
            262
          ],
          "sizeDelta": [
            330,
            108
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
              "sizeDelta": [
                0,
                0
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/btn_peach",
              "raycastTarget": false
            }
          ],
          "children": [
            {
              "name": "Lab_GuankaText",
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
                  "text": "Level Mode",
                  "fontSize": 46,
                  "color": "#ffffff",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "闯关模式",
                  "EnText": "Level Mode",
                  "JapanText": "レベルモード"
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "Btn_Wujin",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            0
          ],
          "anchorMax": [
            0.5,
            0
          ],
          "anchoredPosition": [
            0,
            146
          ],
          "sizeDelta": [
            330,
            108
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
              "name": "Lab_WujinText",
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
                  "text": "Endless",
                  "fontSize": 46,
                  "color": "#ffffff",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "无尽模式",
                  "EnText": "Endless",
                  "JapanText": "エンドレス"
                }
              ]
            }
          ]
        }
      ]
    },
    {
      "name": "Btn_Skin",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            0
          ],
          "anchorMax": [
            0.5,
            0
          ],
          "anchoredPosition": [
            -268,
            156
          ],
          "sizeDelta": [
            104,
            104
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
              "sizeDelta": [
                0,
                0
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
                    64,
                    64
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/icon_shop",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Caption",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -80
              ],
              "sizeDelta": [
                220,
                44
              ]
            },
            {
              "type": "Text",
              "text": "Skins",
              "fontSize": 30,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "皮肤",
              "EnText": "Skins",
              "JapanText": "スキン"
            }
          ]
        }
      ]
    },
    {
      "name": "Btn_Setting",
      "layer": 5,
      "components": [
        {
          "type": "UiRect",
          "anchorMin": [
            0.5,
            0
          ],
          "anchorMax": [
            0.5,
            0
          ],
          "anchoredPosition": [
            268,
            156
          ],
          "sizeDelta": [
            104,
            104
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
                    64,
                    64
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/icon_settings",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "Caption",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -80
              ],
              "sizeDelta": [
                220,
                44
              ]
            },
            {
              "type": "Text",
              "text": "Settings",
              "fontSize": 30,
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
        }
      ]
    },
    {
      "name": "CoinAnim",
      "layer": 5,
      "active": false,
      "components": [
        {
          "type": "UiRect",
          "sizeDelta": [
            64,
            64
          ]
        },
        {
          "type": "CoinScreenAnim",
          "TrTarget": "../CoinBar/CoinIcon"
        }
      ],
      "children": [
        {
          "name": "Coin0",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin1",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin2",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin3",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin4",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin5",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin6",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin7",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin8",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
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
          "name": "Coin9",
          "layer": 5,
          "active": false,
          "components": [
            {
              "type": "UiRect",
              "sizeDelta": [
                64,
                64
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/Scene/coin",
              "raycastTarget": false
            }
          ]
        }
      ]
    }
  ]
}
