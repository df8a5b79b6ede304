{
  "name": "SampleJoystick",
  "children": [
    {
      "name": "Main Camera",
      "transform": {
        "position": [
          0,
          0,
          -10
        ]
      },
      "components": [
        {
          "type": "Camera",
          "clearFlags": "SolidColor",
          "background": "#fff6e6",
          "orthographicSize": 6.4,
          "cullingMask": [
            "Default"
          ]
        }
      ]
    },
    {
      "name": "Hero",
      "transform": {
        "position": [
          0,
          1.5,
          0
        ]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Samples/TaskAi/hero",
          "sortingOrder": 2
        },
        {
          "type": "FloatLineRender",
          "pointCount": 12,
          "pointDistance": 0.12
        },
        {
          "type": "LineRenderer",
          "width": 0.12,
          "endWidth": 0.02,
          "startColor": "#8ec9ffcc",
          "endColor": "#8ec9ff00",
          "sortingOrder": 0
        }
      ]
    },
    {
      "name": "UiCamera",
      "components": [
        {
          "type": "Camera",
          "clearFlags": "DepthOnly",
          "depth": 1,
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
          "camera": "../UiCamera"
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
          "name": "Title",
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
                -70
              ],
              "sizeDelta": [
                680,
                60
              ]
            },
            {
              "type": "Text",
              "text": "Drag on the left half to steer",
              "fontSize": 40,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Reading",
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
                -130
              ],
              "sizeDelta": [
                680,
                50
              ]
            },
            {
              "type": "Text",
              "text": "",
              "fontSize": 30,
              "color": "#4a3a3a",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Area",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchorMin": [
                0,
                0
              ],
              "anchorMax": [
                0.5,
                1
              ],
              "sizeDelta": [
                0,
                0
              ]
            },
            {
              "type": "Image",
              "color": "#8ec9ff14",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Base",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchorMin": [
                0,
                0
              ],
              "anchorMax": [
                0,
                0
              ],
              "anchoredPosition": [
                180,
                240
              ],
              "sizeDelta": [
                260,
                260
              ]
            },
            {
              "type": "Image",
              "picture": "Samples/Joystick/base",
              "raycastTarget": false
            },
            {
              "type": "Joystick",
              "joystick": "Knob",
              "joystickRadius": 110,
              "touchArea": [
                0,
                0,
                360,
                1280
              ]
            }
          ],
          "children": [
            {
              "name": "Knob",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "sizeDelta": [
                    120,
                    120
                  ]
                },
                {
                  "type": "Image",
                  "picture": "Samples/Joystick/knob",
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
