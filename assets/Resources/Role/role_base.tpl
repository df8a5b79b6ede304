{
  "name": "role_base",
  "components": [
    {
      "type": "Rigidbody2D",
      "bodyType": "Kinematic",
      "gravityScale": 0
    },
    {
      "type": "BoxCollider2D",
      "size": [0.4, 0.4],
      "offset": [0, 0.2]
    },
    {
      "type": "Animator",
      "states": {
        "idle": "Anim/girl_idle",
        "ready": "Anim/girl_ready",
        "jump": "Anim/girl_jump",
        "drop": "Anim/girl_drop",
        "hit_left": "Anim/girl_hit_left",
        "hit_right": "Anim/girl_hit_right",
        "win": "Anim/girl_win",
        "warry_left": "Anim/girl_warry_left",
        "warry_right": "Anim/girl_warry_right"
      },
      "defaultState": "idle"
    }
  ],
  "children": [
    {
      "name": "Shadow",
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Scene/shadow",
          "sortingOrder": 9
        }
      ]
    },
    {
      "name": "Pivot",
      "transform": {
        "position": [0, 0.95, 0]
      },
      "children": [
        {
          "name": "Feet",
          "transform": {
            "position": [0, -0.95, 0]
          },
          "children": [
            {
              "name": "Rig",
              "children": [
                {
                  "name": "Body",
                  "components": [
                    {
                      "type": "Sprite",
                      "picture": "Sprites/Role/role_0_body",
                      "sortingOrder": 10,
                      "pivot": [0.5, 0]
                    }
                  ]
                },
                {
                  "name": "ArmL",
                  "transform": {
                    "position": [-0.24, 0.92, 0],
                    "rotation": [0, 0, -12]
                  },
                  "components": [
                    {
                      "type": "Sprite",
                      "picture": "Sprites/Role/arm",
                      "sortingOrder": 10,
                      "pivot": [0.5, 0.8214]
                    }
                  ]
                },
                {
                  "name": "ArmR",
                  "transform": {
                    "position": [0.24, 0.92, 0],
                    "rotation": [0, 0, 12]
                  },
                  "components": [
                    {
                      "type": "Sprite",
                      "picture": "Sprites/Role/arm",
                      "sortingOrder": 10,
                      "pivot": [0.5, 0.8214]
                    }
                  ]
                },
                {
                  "name": "Head",
                  "transform": {
                    "position": [0, 1.04, 0]
                  },
                  "components": [
                    {
                      "type": "Sprite",
                      "picture": "Sprites/Role/role_0_head",
                      "sortingOrder": 10,
                      "pivot": [0.5, 0.0667]
                    }
                  ],
                  "children": [
                    {
                      "name": "FaceHappy",
                      "active": false,
                      "transform": {
                        "position": [0, 0.28, 0]
                      },
                      "components": [
                        {
                          "type": "Sprite",
                          "picture": "Sprites/Role/face_happy",
                          "sortingOrder": 10
                        }
                      ]
                    },
                    {
                      "name": "FaceHit",
                      "active": false,
                      "transform": {
                        "position": [0, 0.28, 0]
                      },
                      "components": [
                        {
                          "type": "Sprite",
                          "picture": "Sprites/Role/face_hit",
                          "sortingOrder": 10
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
  ]
}
