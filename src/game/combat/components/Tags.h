// Empty components, by which queries tell the kinds of entity apart.
#pragma once

// clang-format off
namespace QEL {

inline namespace Player    { struct PlayerTag {}; }       // the player and the magic devices
inline namespace Player    { struct MainPlayerTag {}; }
inline namespace NPC       { struct EnemyTag {}; }
inline namespace Bullet    { struct BulletTag {}; }
inline namespace Animation { struct BoomTag {}; }
inline namespace Animal    { struct AnimalTag {}; }
inline namespace Battle    { struct CombatTextTag {}; }
inline namespace Item      { struct ItemTag {}; }
inline namespace Map       { struct EnemyHashTag {}; }
inline namespace Map       { struct PlayerHashTag {}; }

inline namespace NPC       { struct LitRenderTag {}; }    // enemies, magic devices, animals
inline namespace Bullet    { struct UnlitRenderTag {}; }  // bullets, explosions
inline namespace Animal    { struct AnimalRenderTag {}; } // what `AnimBufferManager::GetEnemyCount` counts

} // namespace QEL
// clang-format on
