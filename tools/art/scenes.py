"""World art outside the characters: menu, map, the weight-lifting gym and the street."""

import gym
import map_art
import menu
import street


def sprites():
    return menu.sprites() + map_art.sprites() + gym.sprites() + street.sprites()


def pivots():
    return dict(gym.PIVOTS)
