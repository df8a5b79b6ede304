{
  "name": "Caption",
  "children": [
    {
      "name": "UiCamera",
      "components": [{"type": "Camera", "clearFlags": "DepthOnly", "depth": 1, "cullingMask": ["UI"]}]
    },
    {
      "name": "Canvas",
      "layer": 5,
      "components": [
        {"type": "UiRect"},
        {"type": "Canvas", "renderMode": "camera", "camera": "../UiCamera"},
        {"type": "CanvasScaler", "scaleMode": "scaleWithScreenSize", "referenceResolution": [720, 1280],
         "matchMode": "matchWidthOrHeight", "match": 0}
      ],
      "children": [
        {
          "name": "Band",
          "layer": 5,
          "components": [
            {"type": "UiRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -110],
             "sizeDelta": [660, 120]},
            {"type": "Image", "color": "#fff6e6e0", "raycastTarget": false}
          ],
          "children": [
            {
              "name": "Text",
              "layer": 5,
              "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -16]},
                {"type": "Text", "text": "The camera follows the walker down the street. A wall that hides it turns to frosted glass until it has passed.",
                 "fontSize": 28, "color": "#4a3a3a", "alignment": "MiddleCenter", "wrap": true, "raycastTarget": false}
              ]
            }
          ]
        }
      ]
    }
  ]
}
