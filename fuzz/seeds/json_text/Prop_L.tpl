{
  "base": "Prop/Prop_R",
  "components": [
    {
      "type": "Animator",
      "states": {
        "slide": "Anim/prop_slide_l"
      }
    }
  ]
}
