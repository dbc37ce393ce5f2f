"""World art outside the characters: menu, map and the level scenes."""

import boxing
import cutscene2
import exercisebike
import gym
import horizontalbar
import jumprope
import map_art
import menu
import story1
import street


def sprites():
    return (menu.sprites() + map_art.sprites() + gym.sprites() + boxing.sprites()
            + street.sprites() + jumprope.sprites() + horizontalbar.sprites()
            + exercisebike.sprites() + cutscene2.sprites() + story1.sprites())


def pivots():
    return {**gym.PIVOTS, **boxing.PIVOTS, **jumprope.PIVOTS, **horizontalbar.PIVOTS,
            **exercisebike.PIVOTS, **cutscene2.PIVOTS, **story1.PIVOTS}
