{
  "name": "SampleTaskAi",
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
          "orthographicSize": 6.4
        }
      ]
    },
    {
      "name": "Title",
      "transform": {
        "position": [
          0,
          5.9,
          0
        ]
      },
      "components": [
        {
          "type": "TextMesh",
          "text": "Task AI: take a task, hunt three, hand it in",
          "fontSize": 30,
          "color": "#4a3a3a",
          "anchor": "MiddleCenter",
          "sortingOrder": 3
        }
      ]
    },
    {
      "name": "Npc1",
      "transform": {
        "position": [
          -2.4,
          3.9,
          0
        ]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Samples/TaskAi/npc",
          "sortingOrder": 1
        }
      ],
      "children": [
        {
          "name": "Name",
          "transform": {
            "position": [
              0,
              0.75,
              0
            ]
          },
          "components": [
            {
              "type": "TextMesh",
              "text": "Npc1",
              "fontSize": 26,
              "color": "#4a3a3a",
              "anchor": "MiddleCenter",
              "sortingOrder": 3
            }
          ]
        }
      ]
    },
    {
      "name": "Npc2",
      "transform": {
        "position": [
          2.4,
          3.9,
          0
        ]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Samples/TaskAi/npc",
          "sortingOrder": 1
        }
      ],
      "children": [
        {
          "name": "Name",
          "transform": {
            "position": [
              0,
              0.75,
              0
            ]
          },
          "components": [
            {
              "type": "TextMesh",
              "text": "Npc2",
              "fontSize": 26,
              "color": "#4a3a3a",
              "anchor": "MiddleCenter",
              "sortingOrder": 3
            }
          ]
        }
      ]
    },
    {
      "name": "Enemies",
      "transform": {
        "position": [
          0,
          0,
          0
        ]
      },
      "components": [],
      "children": [
        {
          "name": "Enemy1",
          "transform": {
            "position": [
              -2.3,
              -1.2,
              0
            ]
          },
          "components": [
            {
              "type": "Sprite",
              "picture": "Samples/TaskAi/enemy",
              "sortingOrder": 1
            }
          ]
        },
        {
          "name": "Enemy2",
          "transform": {
            "position": [
              0.6,
              -3.3,
              0
            ]
          },
          "components": [
            {
              "type": "Sprite",
              "picture": "Samples/TaskAi/enemy",
              "sortingOrder": 1
            }
          ]
        },
        {
          "name": "Enemy3",
          "transform": {
            "position": [
              2.5,
              -5.2,
              0
            ]
          },
          "components": [
            {
              "type": "Sprite",
              "picture": "Samples/TaskAi/enemy",
              "sortingOrder": 1
            }
          ]
        }
      ]
    },
    {
      "name": "Hero",
      "transform": {
        "position": [
          0,
          1.4,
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
          "type": "Player",
          "TrEnemys": "../Enemies",
          "TrNpc1": "../Npc1",
          "TrNpc2": "../Npc2"
        },
        {
          "type": "AiController"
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
      "name": "Pet",
      "transform": {
        "position": [
          0.8,
          1.0,
          0
        ]
      },
      "components": [
        {
          "type": "Sprite",
          "picture": "Samples/TaskAi/pet",
          "sortingOrder": 1
        },
        {
          "type": "CharacterMove",
          "TrTarget": "../HeroTag/PetSpot",
          "Speed": 6
        }
      ]
    },
    {
      "name": "HeroTag",
      "transform": {
        "position": [
          0,
          1.4,
          0
        ]
      },
      "components": [
        {
          "type": "FollowCamera",
          "TrTarget": "../Hero"
        }
      ],
      "children": [
        {
          "name": "Label",
          "transform": {
            "position": [
              0,
              0.75,
              0
            ]
          },
          "components": [
            {
              "type": "TextMesh",
              "text": "",
              "fontSize": 24,
              "color": "#4a3a3a",
              "anchor": "MiddleCenter",
              "sortingOrder": 3
            }
          ]
        },
        {
          "name": "PetSpot",
          "transform": {
            "position": [
              0.75,
              -0.35,
              0
            ]
          },
          "components": []
        }
      ]
    },
    {
      "name": "Status",
      "transform": {
        "position": [
          0,
          -6.0,
          0
        ]
      },
      "components": [
        {
          "type": "TextMesh",
          "text": "",
          "fontSize": 26,
          "color": "#4a3a3a",
          "anchor": "MiddleCenter",
          "sortingOrder": 3
        }
      ]
    }
  ]
}
