{
  "name": "SampleEffects",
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
                60
              ]
            },
            {
              "type": "Text",
              "text": "Flip-book animations",
              "fontSize": 44,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "LoopRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                360
              ],
              "sizeDelta": [
                720,
                240
              ]
            }
          ],
          "children": [
            {
              "name": "Frames",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    20
                  ],
                  "sizeDelta": [
                    160,
                    160
                  ]
                },
                {
                  "type": "EffectAnimation",
                  "Jiange": 0.4,
                  "animationType": "Loop"
                }
              ],
              "children": [
                {
                  "name": "Skin0",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_0_icon",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Skin1",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_1_icon",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Skin2",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_2_icon",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Skin3",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Role/role_3_icon",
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
                  "text": "EffectAnimation, Loop: one child every 0.4 s, then again",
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
          "name": "OnceRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                110
              ],
              "sizeDelta": [
                720,
                220
              ]
            }
          ],
          "children": [
            {
              "name": "Slab",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    20
                  ],
                  "sizeDelta": [
                    500,
                    100
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Sprites/Doufu/doufu_0_blank",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "Frames",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    15
                  ],
                  "sizeDelta": [
                    120,
                    50
                  ]
                },
                {
                  "type": "EffectAnimation",
                  "Jiange": 0.3,
                  "animationType": "Once"
                }
              ],
              "children": [
                {
                  "name": "face_idle",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        120,
                        50
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/face_idle",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "face_happy",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        120,
                        50
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/face_happy",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "face_worry",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        120,
                        50
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/face_worry",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "face_dizzy",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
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
                  "text": "EffectAnimation, Once: stays on the last child",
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
                    -100
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "(the sample hides and shows it every 3 s to replay it)",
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
          "name": "FrameRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -160
              ],
              "sizeDelta": [
                720,
                240
              ]
            }
          ],
          "children": [
            {
              "name": "Frames",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    20
                  ],
                  "sizeDelta": [
                    160,
                    160
                  ]
                },
                {
                  "type": "SFrameAnimation",
                  "JiangeTime": 0.25
                }
              ],
              "children": [
                {
                  "name": "Tofu0",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_0_icon",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Tofu1",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_1_icon",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Tofu2",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_2_icon",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Tofu3",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_3_icon",
                      "raycastTarget": false
                    }
                  ]
                },
                {
                  "name": "Tofu4",
                  "layer": 5,
                  "components": [
                    {
                      "type": "UiRect",
                      "anchoredPosition": [
                        0,
                        0
                      ],
                      "sizeDelta": [
                        160,
                        160
                      ]
                    },
                    {
                      "type": "Image",
                      "picture": "Sprites/Doufu/doufu_4_icon",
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
                  "text": "SFrameAnimation: its images in turn, on the frame clock",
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
          "name": "SpriteRow",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -450
              ],
              "sizeDelta": [
                720,
                280
              ]
            }
          ],
          "children": [
            {
              "name": "FromTemplate",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -170,
                    30
                  ],
                  "sizeDelta": [
                    160,
                    160
                  ]
                },
                {
                  "type": "Image",
                  "raycastTarget": false
                },
                {
                  "type": "SpriteAnimation",
                  "ResPath": "Samples/Spinner",
                  "DelayTime": 1.6,
                  "JiangeTime": 0.1,
                  "count": 8
                }
              ]
            },
            {
              "name": "FromCode",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    170,
                    30
                  ],
                  "sizeDelta": [
                    160,
                    160
                  ]
                },
                {
                  "type": "Image",
                  "raycastTarget": false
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
                    -85
                  ],
                  "sizeDelta": [
                    680,
                    40
                  ]
                },
                {
                  "type": "Text",
                  "text": "SpriteAnimation: pictures 1..8 of Samples/Spinner",
                  "fontSize": 26,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "TemplateNote",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    -170,
                    -120
                  ],
                  "sizeDelta": [
                    340,
                    36
                  ]
                },
                {
                  "type": "Text",
                  "text": "template: stops after 1.6 s",
                  "fontSize": 22,
                  "color": "#4a3a3a",
                  "alignment": "MiddleCenter",
                  "raycastTarget": false
                }
              ]
            },
            {
              "name": "CodeNote",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    170,
                    -120
                  ],
                  "sizeDelta": [
                    340,
                    36
                  ]
                },
                {
                  "type": "Text",
                  "text": "code: Set + Play",
                  "fontSize": 22,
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
