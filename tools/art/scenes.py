"""World art outside the characters: menu, map and the level scenes."""

import boxing
import cutscene2
import gym
import map_art
import menu


def sprites():
    return menu.sprites() + map_art.sprites() + gym.sprites() + boxing.sprites() + cutscene2.sprites()


def pivots():
    return dict(gym.PIVOTS) | boxing.PIVOTS | cutscene2.PIVOTS
