{
  "name": "SampleEngine",
  "children": [
    {
      "name": "Camera",
      "components": [
        {
          "type": "Camera",
          "orthographicSize": 6.4,
          "clearFlags": "SolidColor",
          "background": "#fff6e6",
          "cullingMask": [
            "Default",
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
      "name": "Tofu",
      "transform": {
        "position": [
          0,
          0.6,
          0
        ]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Doufu/doufu_0"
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
          "name": "Title",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                520
              ],
              "sizeDelta": [
                680,
                100
              ]
            },
            {
              "type": "Text",
              "text": "Stage",
              "fontSize": 84,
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
                440
              ],
              "sizeDelta": [
                680,
                60
              ]
            },
            {
              "type": "Text",
              "text": "a scene, a sprite, two tweens, a button",
              "fontSize": 32,
              "color": "#8a7a70",
              "alignment": "MiddleCenter",
              "raycastTarget": false
            }
          ]
        },
        {
          "name": "Reverse",
          "layer": 5,
          "components": [
            {
              "type": "UiRect",
              "anchoredPosition": [
                0,
                -420
              ],
              "sizeDelta": [
                360,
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
              "name": "Label",
              "layer": 5,
              "components": [
                {
                  "type": "UiRect",
                  "anchoredPosition": [
                    0,
                    0
                  ],
                  "sizeDelta": [
                    340,
                    100
                  ]
                },
                {
                  "type": "Text",
                  "text": "Reverse: 0",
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
    }
  ]
}
