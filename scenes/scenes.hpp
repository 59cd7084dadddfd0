#pragma once
// Registers every scene of the game with the engine, the start-up scene first.
namespace jc {

class Engine;

void registerGameScenes(Engine& engine);

} // namespace jc
