{
  "base": "Doufu/doufu_base",
  "children": [
    {
      "name": "Image",
      "components": [
        {
          "type": "Sprite",
          "picture": "Sprites/Doufu/doufu_9"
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
              "picture": "Sprites/Doufu/doufu_9_blank"
            }
          ]
        }
      ]
    }
  ]
}
