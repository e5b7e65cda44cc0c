// The global event bus, through which parts of the game that do not know each other announce what has happened.
// Main thread only. Subscriptions are tokens, so the bus is empty again once a game has been torn down.
#pragma once

#include "engine/core/Event.h"
#include "game/services/Prelude.h"

#include <string>

namespace QEL::inline Map::inline Tile {
class MyTiled;
}

namespace QEL::inline Other::EventHandler {

// Start-up, in the order in which it happens.
inline Event<> MapLoadDoneEvent;
inline Event<> RenderDataDoneEvent; // once from each renderer
inline Event<> OnInitEntityTemplateConfigEvent;
inline Event<> EntityInitDoneEvent;
inline Event<> AllRenderDataDoneEvent;
inline Event<> ResSpawnDoneEvent;
inline Event<> FlowFieldInitDoneEvent;

// A scene switch, in the order in which it happens.
inline Event<> BeforeSceneUnloadFadeOutEvent;
inline Event<> BeforeSceneUnloadEvent;
inline Event<> BeforeSceneLoadEvent;
inline Event<const std::string&> AfterSceneLoadEvent;
inline Event<> BeforeSceneLoadFadeInEvent; // despite its name, once the fade-in has ended

inline Event<> DayEvent;
inline Event<> NightEvent;

inline Event<MyTiled&> AddTileEvent;
inline Event<MyTiled&> RemoveTileEvent; // the tile is disposed, but its cell, layer and picture still read

inline Event<int2> OnMapInfoTouchEvent;
inline Event<> OnMapInfoCanceledEvent;

// clang-format off
inline void CallMapLoadDoneEvent()                           { MapLoadDoneEvent.Raise(); }
inline void CallRenderDataDoneEvent()                        { RenderDataDoneEvent.Raise(); }
inline void CallEntityInitDoneEvent()                        { EntityInitDoneEvent.Raise(); }
inline void CallAllRenderDataDoneEvent()                     { AllRenderDataDoneEvent.Raise(); }
inline void CallResSpawnDoneEvent()                          { ResSpawnDoneEvent.Raise(); }
inline void CallFlowFieldInitDoneEvent()                     { FlowFieldInitDoneEvent.Raise(); }
inline void CallBeforeSceneUnloadFadeOutEvent()              { BeforeSceneUnloadFadeOutEvent.Raise(); }
inline void CallBeforeSceneUnloadtEvent()                    { BeforeSceneUnloadEvent.Raise(); }
inline void CallBeforeSceneLoadtEvent()                      { BeforeSceneLoadEvent.Raise(); }
inline void CallAfterSceneLoadEvent(const std::string& name) { AfterSceneLoadEvent.Raise(name); }
inline void CallBeforeSceneLoadFadeInEvent()                 { BeforeSceneLoadFadeInEvent.Raise(); }
inline void CallDayEvent()                                   { DayEvent.Raise(); }
inline void CallNightEvent()                                 { NightEvent.Raise(); }
inline void CallAddTileEvent(MyTiled& tiled)                 { AddTileEvent.Raise(tiled); }
inline void CallRemoveTileEvent(MyTiled& tiled)              { RemoveTileEvent.Raise(tiled); }
inline void CallOnMapInfoTouchEvent(int2 cell)               { OnMapInfoTouchEvent.Raise(cell); }
inline void CallOnMapInfoCanceledEvent()                     { OnMapInfoCanceledEvent.Raise(); }
// clang-format on

} // namespace QEL::inline Other::EventHandler
