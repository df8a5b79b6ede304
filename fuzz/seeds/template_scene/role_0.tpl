t{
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
                      "picture": "Sprites/Role/role_0_body"
                    }
                  ]
                },
                {
                  "name": "Head",
                  "components": [
                    {
                      "type": "Sprite",
                      "picture": "Sprites/Role/role_0_head"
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
