t{
  "base": "Doufu/doufu_base",
  "children": [
    {
      "name": "Image",
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Doufu/doufu_0"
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
              "picture": "Sprites/Doufu/doufu_0_blank"
            }
          ]
        }
      ]
    }
  ]
}
