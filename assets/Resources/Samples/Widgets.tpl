{
  "name": "SampleWidgets",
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
          "name": "Title",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                570
              ],
              "sizeDelta": [
                680,
                100
              ]
            },
            {
              "type": "Text",
              "text": "Widgets",
              "fontSize": 84,
              "color": "#ffffff",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            },
            {
              "type": "STextGradient",
              "topColor": "#ff7f96",
              "bottomColor": "#64a8e6"
            }
          ]
        },
        {
          "name": "TitleNote",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                500
              ],
              "sizeDelta": [
                680,
                40
              ]
            },
            {
              "type": "Text",
              "text": "STextGradient: bottomColor at the lowest point, topColor at the top",
              "fontSize": 22,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "SwitchRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                390
              ],
              "sizeDelta": [
                720,
                200
              ]
            }
          ],
          "children": [
            {
              "name": "Switch",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -120,
                    20
                  ],
                  "sizeDelta": [
                    140,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "color": [
                    1,
                    1,
                    1,
                    0
                  ]
                },
                {
                  "type": "SButtonOnOrOff",
                  "On": true
                }
              ],
              "children": [
                {
                  "name": "On",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        140,
                        70
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/switch_on",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "off",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        140,
                        70
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/switch_off",
                      "raycastTarget": false
                    }
                  ]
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
                    120,
                    20
                  ],
                  "sizeDelta": [
                    120,
                    120
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/btn_round_mint"
                },
                {
                  "type": "SButtonOnOrOff",
                  "On": false
                }
              ],
              "children": [
                {
                  "name": "ON",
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
                      "picture": "Sprites/UI/icon_sound_on",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "OFF",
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
                      "picture": "Sprites/UI/icon_sound_off",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Label",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    -70
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "SButtonOnOrOff: a click flips between its On and Off child",
                  "fontSize": 26,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "TabRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                160
              ],
              "sizeDelta": [
                720,
                260
              ]
            }
          ],
          "children": [
            {
              "name": "Tab1",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -220,
                    70
                  ],
                  "sizeDelta": [
                    200,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/tab_normal"
                },
                {
                  "type": "Button",
                  "highlightedPicture": "Sprites/UI/tab_high"
                },
                {
                  "type": "STabButton",
                  "GroupId": 1
                }
              ],
              "children": [
                {
                  "name": "Label",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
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
                      "text": "Tab 1",
                      "fontSize": 26,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Tab2",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    70
                  ],
                  "sizeDelta": [
                    200,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/tab_normal"
                },
                {
                  "type": "Button",
                  "highlightedPicture": "Sprites/UI/tab_high"
                },
                {
                  "type": "STabButton",
                  "GroupId": 1
                }
              ],
              "children": [
                {
                  "name": "Label",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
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
                      "text": "Tab 2",
                      "fontSize": 26,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Tab3",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    220,
                    70
                  ],
                  "sizeDelta": [
                    200,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/tab_normal"
                },
                {
                  "type": "Button",
                  "highlightedPicture": "Sprites/UI/tab_high"
                },
                {
                  "type": "STabButton",
                  "GroupId": 1
                }
              ],
              "children": [
                {
                  "name": "Label",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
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
                      "text": "Tab 3",
                      "fontSize": 26,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Left",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -110,
                    -20
                  ],
                  "sizeDelta": [
                    200,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/tab_normal"
                },
                {
                  "type": "Button",
                  "highlightedPicture": "Sprites/UI/tab_high"
                },
                {
                  "type": "STabButton",
                  "GroupId": 2
                }
              ],
              "children": [
                {
                  "name": "Label",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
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
                      "text": "Left",
                      "fontSize": 26,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Right",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    110,
                    -20
                  ],
                  "sizeDelta": [
                    200,
                    70
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/tab_normal"
                },
                {
                  "type": "Button",
                  "highlightedPicture": "Sprites/UI/tab_high"
                },
                {
                  "type": "STabButton",
                  "GroupId": 2
                }
              ],
              "children": [
                {
                  "name": "Label",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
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
                      "text": "Right",
                      "fontSize": 26,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Label",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    -95
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "STabButton: the last tab pressed in each group stays lit",
                  "fontSize": 26,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Note",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    -128
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "(top row: group 1, bottom row: group 2)",
                  "fontSize": 20,
                  "color": "#8a7a7a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "PressRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -60
              ],
              "sizeDelta": [
                720,
                200
              ]
            }
          ],
          "children": [
            {
              "name": "Press",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    15
                  ],
                  "sizeDelta": [
                    360,
                    120
                  ]
                },
                {
                  "type": "Image",
                  "color": [
                    1,
                    1,
                    1,
                    0
                  ]
                },
                {
                  "type": "ButtonAnim",
                  "MoveImg": "Face",
                  "TargetPosition": [
                    0,
                    -10,
                    0
                  ]
                }
              ],
              "children": [
                {
                  "name": "Shadow",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        -10
                      ],
                      "sizeDelta": [
                        360,
                        120
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/UI/btn_lilac",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Face",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        360,
                        120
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
                          "text": "Hold me",
                          "fontSize": 36,
                          "color": "#4a3a3a",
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
              "name": "Label",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    -75
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "ButtonAnim: while held, MoveImg sits at TargetPosition",
                  "fontSize": 26,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "PassRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -300
              ],
              "sizeDelta": [
                720,
                260
              ]
            }
          ],
          "children": [
            {
              "name": "Back",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    20
                  ],
                  "sizeDelta": [
                    480,
                    160
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/btn_sky"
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
                        -130,
                        3
                      ],
                      "sizeDelta": [
                        200,
                        60
                      ]
                    },
                    {
                      "type": "Text",
                      "text": "back: 0",
                      "fontSize": 26,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Front",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    70,
                    10
                  ],
                  "sizeDelta": [
                    220,
                    80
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
                      "text": "front: 0",
                      "fontSize": 26,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Glass",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    20
                  ],
                  "sizeDelta": [
                    560,
                    190
                  ]
                },
                {
                  "type": "Image",
                  "color": [
                    1,
                    1,
                    1,
                    0.35
                  ]
                },
                {
                  "type": "SUiPassEvent"
                }
              ]
            },
            {
              "name": "Label",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    -100
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "SUiPassEvent: taps on the pale glass reach both buttons",
                  "fontSize": 26,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            }
          ]
        },
        {
          "name": "FontRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -520
              ],
              "sizeDelta": [
                720,
                160
              ]
            }
          ],
          "children": [
            {
              "name": "Labels",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -110,
                    15
                  ],
                  "sizeDelta": [
                    440,
                    100
                  ]
                },
                {
                  "type": "SFontReplace"
                }
              ],
              "children": [
                {
                  "name": "Line1",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        22
                      ],
                      "sizeDelta": [
                        440,
                        44
                      ]
                    },
                    {
                      "type": "Text",
                      "text": "The quick brown fox",
                      "fontSize": 32,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Line2",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        -22
                      ],
                      "sizeDelta": [
                        440,
                        44
                      ]
                    },
                    {
                      "type": "Text",
                      "text": "jumps over 12 tofu",
                      "fontSize": 32,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Replace",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    200,
                    15
                  ],
                  "sizeDelta": [
                    120,
                    120
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/UI/btn_round_sky"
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
                      "text": "Aa",
                      "fontSize": 40,
                      "color": "#4a3a3a",
                      "alignment": "MiddleCenter",
                      "raycastTarget": false
                    }
                  ]
                }
              ]
            },
            {
              "name": "Label",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    -65
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "SFontReplace: gives every label below it TmpFont",
                  "fontSize": 26,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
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
