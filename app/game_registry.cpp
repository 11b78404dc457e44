#include "app/game_registry.h"

#include "games/board/awari_window.h"
#include "games/board/checkers_window.h"
#include "games/board/reverse_window.h"
#include "games/grid/drop_four_window.h"
#include "games/grid/row_of_five_window.h"
#include "games/memory/codebreaker_window.h"
#include "games/memory/concentration_window.h"
#include "games/memory/simon_says_window.h"
#include "games/takeaway/build_a_wall_window.h"
#include "games/takeaway/jelly_beans_window.h"

namespace zorbly {

GameWindow* createGameWindow(GameId id) {
    switch (id) {
        case GameId::Concentration:
            return new ConcentrationWindow;
        case GameId::SimonSays:
            return new SimonSaysWindow;
        case GameId::Codebreaker:
            return new CodebreakerWindow;
        case GameId::BuildAWall:
            return new BuildAWallWindow;
        case GameId::JellyBeans:
            return new JellyBeansWindow;
        case GameId::Awari:
            return new AwariWindow;
        case GameId::DropFour:
            return new DropFourWindow;
        case GameId::RowOfFive:
            return new RowOfFiveWindow;
        case GameId::Reverse:
            return new ReverseWindow;
        case GameId::Checkers:
            return new CheckersWindow;
    }
    return nullptr;
}

}  // namespace zorbly
