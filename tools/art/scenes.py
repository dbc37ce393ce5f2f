"""World art outside the characters: menu, map and the level scenes."""

import boxing
import gym
import map_art
import menu
import street


def sprites():
    return menu.sprites() + map_art.sprites() + gym.sprites() + boxing.sprites() + street.sprites()


def pivots():
    return dict(gym.PIVOTS) | boxing.PIVOTS
