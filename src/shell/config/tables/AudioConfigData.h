/*
 * Holds the sounds and, for blocks, players, guns and the interface, the bindings from an occasion
 * to a sound id. The public lists mirror the loaded data, while lookups read private indexes that
 * lead from the occasion straight to the `AudioData`, so a caller does not handle the id in
 * between. Blocks, players and guns take a first step through their own id; interface sounds need
 * the event alone.
 */
#pragma once

#include "audio/AudioEvents.h"
#include "shell/config/ConfigObject.h"

namespace Script {

enum class AudioType { Player, Block, UI, Particle };

// Names go by position, so their order must follow the enumerators, which count from 0: the third
// name, `UI`, stands for the value 2.
constexpr auto EnumNames(AudioType) { return std::array{"Player", "Block", "UI", "Particle"}; }

struct AudioData : Counted {
    std::uint16_t Id = 0;
    AudioType type{};
    std::string Name;
    /// Below the folder of its type.
    std::string Path;

    static void Describe(engine::Type<AudioData>& type);
};

/// The sound, by its `AudioData` id, for one occasion.
template <class Occasion>
struct AudioBinding {
    Occasion Event{};
    std::uint16_t AudioSourceId = 0;

    static void Describe(engine::Type<AudioBinding>& type) {
        type.Field("Event", &AudioBinding::Event).Field("AudioSourceId", &AudioBinding::AudioSourceId);
    }
};

/// The sounds of one block, role or gun.
template <class Occasion>
struct AudioBindings {
    int SourceId = 0;
    List<AudioBinding<Occasion>> items;

    static void Describe(engine::Type<AudioBindings>& type) {
        type.Field("SourceId", &AudioBindings::SourceId).Field("items", &AudioBindings::items);
    }
};

using UIAudio = AudioBinding<UIAudioEvent>;
using BlockAudioItem = AudioBinding<BlockAudioEvent>;
using PlayerAudioItem = AudioBinding<PlayerAudioEvent>;
using GunAudioItem = AudioBinding<GunAudioEvent>;
using BlockAudio = AudioBindings<BlockAudioEvent>;
using PlayerAudio = AudioBindings<PlayerAudioEvent>;
using GunAudio = AudioBindings<GunAudioEvent>;

struct AudioSourceTable {
    std::uint16_t Id = 0;
    std::uint16_t EventId = 0;
};

/// Which sound plays when. Loading throws for a binding to a sound that `Datas` lacks.
class AudioConfigData : public ConfigObject {
public:
    template <class Occasion>
    using Sounds = RowIndex<Occasion, AudioData>;

    List<Ptr<AudioData>> Datas;
    List<BlockAudio> blockAudios;
    List<PlayerAudio> playerAudios;
    List<GunAudio> gunAudios;
    List<UIAudio> uiAudios;

    static void Describe(engine::Type<AudioConfigData>& type);
    void OnAfterDeserialize() override;

    // Null when the event has no sound bound to it.
    Ptr<AudioData> GetUI(UIAudioEvent event) const { return _ui.ValueOr(event); }
    Ptr<AudioData> GetPlayer(int id, PlayerAudioEvent event) const;
    Ptr<AudioData> GetGun(int id, GunAudioEvent event) const;
    Ptr<AudioData> GetBlockEvent(int id, BlockAudioEvent event) const;
    // Points into the index instead of copying it, and is null for a block without sounds, so test
    // it before use.
    const Sounds<BlockAudioEvent>* GetBlockAllEvent(int id) const { return _blocks.Find(id); }
    const Sounds<PlayerAudioEvent>* GetPlayerAllEvent(int id) const { return _players.Find(id); }

private:
    Map<int, Sounds<BlockAudioEvent>> _blocks;
    Map<int, Sounds<PlayerAudioEvent>> _players;
    Map<int, Sounds<GunAudioEvent>> _guns;
    Sounds<UIAudioEvent> _ui;
};

} // namespace Script
