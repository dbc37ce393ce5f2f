"""World art outside the characters: menu, map and the levels."""

import exercisebike
import gym
import horizontalbar
import jumprope
import map_art
import menu


def sprites():
    return (menu.sprites() + map_art.sprites() + gym.sprites() + jumprope.sprites()
            + horizontalbar.sprites() + exercisebike.sprites())


def pivots():
    return {**gym.PIVOTS, **jumprope.PIVOTS, **horizontalbar.PIVOTS, **exercisebike.PIVOTS}
