{
  "name": "Prop_R",
  "components": [
    {
      "type": "Animator",
      "states": {
        "slide": "Anim/prop_slide_r"
      },
      "defaultState": "slide"
    }
  ],
  "children": [
    {
      "name": "TrProp",
      "transform": {
        "position": [0, 208, 0]
      }
    },
    {
      "name": "DropTrigger",
      "transform": {
        "position": [0, 258, 0]
      },
      "components": [
        {
          "type": "Rigidbody2D",
          "gravityScale": 0
        },
        {
          "type": "BoxCollider2D",
          "size": [600, 20],
          "offset": [0, 50],
          "isTrigger": true
        },
        {
          "type": "DropTrigger"
        }
      ]
    },
    {
      "name": "LeftHitTrigger",
      "transform": {
        "position": [-306, 246, 0]
      },
      "components": [
        {
          "type": "Rigidbody2D",
          "gravityScale": 0
        },
        {
          "type": "BoxCollider2D",
          "size": [52, 76],
          "offset": [0, 0],
          "isTrigger": true
        },
        {
          "type": "LeftHitTrigger"
        }
      ]
    },
    {
      "name": "RightHitTrigger",
      "transform": {
        "position": [306, 246, 0]
      },
      "components": [
        {
          "type": "Rigidbody2D",
          "gravityScale": 0
        },
        {
          "type": "BoxCollider2D",
          "size": [52, 76],
          "offset": [0, 0],
          "isTrigger": true
        },
        {
          "type": "RightHitTrigger"
        }
      ]
    }
  ]
}
