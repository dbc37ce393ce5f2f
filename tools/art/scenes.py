"""World art outside the characters: menu, map and the level scenes."""

import boxing
import gym
import map_art
import menu
import story1


def sprites():
    return menu.sprites() + map_art.sprites() + gym.sprites() + boxing.sprites() + story1.sprites()


def pivots():
    return dict(gym.PIVOTS) | boxing.PIVOTS | story1.PIVOTS
