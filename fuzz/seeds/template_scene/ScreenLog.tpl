t{
    "name": "ScreenLog",
    "components": [
        {"type": "ScreenLogViewer", "content": "LogCanvas/Panel/Viewport/Content", "scroll": "LogCanvas/Panel",
         "maxLines": 80}
    ],
    "children": [
        {
            "name": "LogCamera",
            "transform": {"position": [0, -5000, 0]},
            "components": [
                {"type": "Camera", "depth": 100, "clearFlags": "DepthOnly", "cullingMask": ["UI"]}
            ]
        },
        {
            "name": "LogCanvas",
            "layer": 5,
            "components": [
                {"type": "UiRect"},
                {"type": "Canvas", "renderMode": "camera", "camera": "../LogCamera", "sortingOrder": 100},
                {"type": "CanvasScaler", "scaleMode": "scaleWithScreenSize", "referenceResolution": [720, 1280],
                 "matchMode": "matchWidthOrHeight", "match": 0},
                {"type": "GraphicRaycaster"}
            ],
            "children": [
                {
                    "name": "Panel",
                    "layer": 5,
                    "components": [
                        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0.45], "pivot": [0.5, 0],
                         "sizeDelta": [0, 0]},
                        {"type": "Image", "color": [0.05, 0.05, 0.08, 0.78]},
                        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                         "horizontal": false, "vertical": true, "movementType": "clamped"}
                    ],
                    "children": [
                        {
                            "name": "Viewport",
                            "layer": 5,
                            "components": [
                                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, -24]},
                                {"type": "RectClip"}
                            ],
                            "children": [
                                {
                                    "name": "Content",
                                    "layer": 5,
                                    "components": [
                                        {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                         "sizeDelta": [0, 40]},
                                        {"type": "Text", "fontSize": 20, "color": "#FFFFFF", "richText": true,
                                         "wrap": true, "raycastTarget": false}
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
