{
  "base": "Doufu/doufu_base",
  "children": [
    {
      "name": "Image",
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Doufu/doufu_6"
        }
      ]
    },
    {
      "name": "Anim",
      "children": [
        {
          "name": "Slab",
          "components": [
            {
              "type": "Sprite",
              "picture": "Sprites/Doufu/doufu_6_blank"
            }
          ]
        }
      ]
    }
  ]
}
