"""World art outside the characters: menu, map and the weight-lifting gym."""

import gym
import horizontalbar
import jumprope
import map_art
import menu


def sprites():
    return menu.sprites() + map_art.sprites() + gym.sprites() + jumprope.sprites() + horizontalbar.sprites()


def pivots():
    return {**gym.PIVOTS, **jumprope.PIVOTS, **horizontalbar.PIVOTS}
