{
  "base": "Role/role_base",
  "children": [
    {
      "name": "Pivot",
      "children": [
        {
          "name": "Feet",
          "children": [
            {
              "name": "Rig",
              "children": [
                {
                  "name": "Body",
                  "components": [
                    {
                      "type": "Sprite",
                      "picture": "Sprites/Role/role_7_body"
                    }
                  ]
                },
                {
                  "name": "Head",
                  "components": [
                    {
                      "type": "Sprite",
                      "picture": "Sprites/Role/role_7_head"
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
