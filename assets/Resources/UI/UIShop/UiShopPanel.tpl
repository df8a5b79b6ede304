{
  "name": "UiShopPanel",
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
            -10
          ],
          "sizeDelta": [
            680,
            1120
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
                500
              ],
              "sizeDelta": [
                420,
                70
              ]
            },
            {
              "type": "Text",
              "text": "Shop",
              "fontSize": 52,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "MulLanguage",
              "ChText": "皮肤商店",
              "EnText": "Shop",
              "JapanText": "ショップ"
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
                280,
                500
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
          "name": "CoinIcon",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -90,
                400
              ],
              "sizeDelta": [
                60,
                60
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
                84,
                400
              ],
              "sizeDelta": [
                260,
                70
              ]
            },
            {
              "type": "Text",
              "text": "0",
              "fontSize": 48,
              "color": "#4a3a3a",
              "alignment": "MiddleLeft",
              "raycastTarget": false,
              "wrap": false
            }
          ]
        },
        {
          "name": "Btn_Skin",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -135,
                300
              ],
              "sizeDelta": [
                260,
                90
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/tab_normal"
            },
            {
              "type": "Button"
            }
          ],
          "children": [
            {
              "name": "ChooseImg",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    0
                  ],
                  "sizeDelta": [
                    260,
                    90
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/tab_high",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Lab_SkinTab",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    3
                  ],
                  "sizeDelta": [
                    240,
                    70
                  ]
                },
                {
                  "type": "Text",
                  "text": "Skins",
                  "fontSize": 36,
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
          "name": "Btn_Toufu",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                135,
                300
              ],
              "sizeDelta": [
                260,
                90
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/tab_normal"
            },
            {
              "type": "Button"
            }
          ],
          "children": [
            {
              "name": "ChooseImg",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    0
                  ],
                  "sizeDelta": [
                    260,
                    90
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/tab_high",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Lab_ToufuTab",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    3
                  ],
                  "sizeDelta": [
                    240,
                    70
                  ]
                },
                {
                  "type": "Text",
                  "text": "Tofu",
                  "fontSize": 36,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "豆腐",
                  "EnText": "Tofu",
                  "JapanText": "豆腐"
                }
              ]
            }
          ]
        },
        {
          "name": "SkinItems",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -30
              ],
              "sizeDelta": [
                640,
                540
              ]
            }
          ],
          "children": [
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -240,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_0_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -80,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_1_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    80,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_2_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    240,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_3_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -240,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_4_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -80,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_5_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    80,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_6_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    240,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_7_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -240,
                    -180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_8_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -80,
                    -180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_9_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    80,
                    -180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_10_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "ToufuItems",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -30
              ],
              "sizeDelta": [
                640,
                540
              ]
            }
          ],
          "children": [
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -240,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_0_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -80,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_1_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    80,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_2_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    240,
                    180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_3_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -240,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_4_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -80,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_5_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    80,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_6_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    240,
                    0
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_7_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -240,
                    -180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_8_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Item",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -80,
                    -180
                  ],
                  "sizeDelta": [
                    150,
                    170
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/item_frame"
                }
              ],
              "children": [
                {
                  "name": "IconImg",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        4
                      ],
                      "sizeDelta": [
                        124,
                        124
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_9_icon",
                      "color": "#b0a0a080",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "ChooseImg",
                  "layer": 5,
                  "active": false,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        150,
                        170
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/item_frame_selected",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            }
          ]
        },
        {
          "name": "Btn_Choose",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                -145,
                -430
              ],
              "sizeDelta": [
                320,
                120
              ]
            },
            {
              "type": "Image",
              "picture": "Sprites/UI/btn_peach"
            },
            {
              "type": "Button"
            }
          ],
          "children": [
            {
              "name": "Lab_Unlock",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    26
                  ],
                  "sizeDelta": [
                    300,
                    44
                  ]
                },
                {
                  "type": "Text",
                  "text": "Unlock",
                  "fontSize": 32,
                  "color": "#ffffff",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                },
                {
                  "type": "MulLanguage",
                  "ChText": "随机解锁",
                  "EnText": "Unlock",
                  "JapanText": "ランダム解放"
                }
              ]
            },
            {
              "name": "CostCoin",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -40,
                    -20
                  ],
                  "sizeDelta": [
                    40,
                    40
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
              "name": "Lab_Cost",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    52,
                    -20
                  ],
                  "sizeDelta": [
                    120,
                    50
                  ]
                },
                {
                  "type": "Text",
                  "text": "250",
                  "fontSize": 36,
                  "color": "#ffffff",
                  "alignment": "MiddleLeft",
                  "raycastTarget": false,
                  "wrap": false
                }
              ]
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
                170,
                -430
              ],
              "sizeDelta": [
                260,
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
                    -62,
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
              "name": "Lab_Reward",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    36,
                    3
                  ],
                  "sizeDelta": [
                    140,
                    60
                  ]
                },
                {
                  "type": "Text",
                  "text": "+200",
                  "fontSize": 40,
                  "color": "#ffffff",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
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
              "anchoredPosition": [
                0,
                -30
              ],
              "sizeDelta": [
                56,
                56
              ]
            },
            {
              "type": "CoinScreenAnim",
              "TrTarget": "../CoinIcon"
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
                  "picture": "Sprites/Scene/coin",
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
