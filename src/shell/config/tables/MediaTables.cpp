/*
 * Binds the rows of the sound, animation, effect, background, emitter and music tables to their
 * registered field names, then turns the loaded lists into the maps that lookups read. Control
 * runs in two stages: a Describe names the members to fill, and the table's OnAfterDeserialize
 * derives its maps from the filled lists. The maps are not registered themselves, so after a
 * change to a list the hook has to run again before lookups agree with it. Where keys repeat, the
 * earlier entry wins.
 */
#include "engine/base/Random.h"
#include "shell/config/tables/AnimationConfigData.h"
#include "shell/config/tables/AudioConfigData.h"
#include "shell/config/tables/BackgroundUIConfigData.h"
#include "shell/config/tables/EffectConfigData.h"
#include "shell/config/tables/EmitterUIConfigData.h"
#include "shell/config/tables/MusicCopyrightConfigData.h"

namespace Script {

void AudioData::Describe(engine::Type<AudioData>& type) {
    type.Field("Id", &AudioData::Id)
        .Field("type", &AudioData::type)
        .Field("Name", &AudioData::Name)
        .Field("Path", &AudioData::Path);
}

void AudioConfigData::Describe(engine::Type<AudioConfigData>& type) {
    type.Field("Datas", &AudioConfigData::Datas)
        .Field("blockAudios", &AudioConfigData::blockAudios)
        .Field("playerAudios", &AudioConfigData::playerAudios)
        .Field("gunAudios", &AudioConfigData::gunAudios)
        .Field("uiAudios", &AudioConfigData::uiAudios);
}

namespace {

template <class Occasion>
using Sounds = AudioConfigData::Sounds<Occasion>;

// Replaces the sound ids of one owner's bindings with the rows themselves, so that playing a sound
// needs no second search. The test for a known event comes before At, so a repeated binding is
// skipped without its AudioSourceId being looked up: event 1 bound to sound 10 and then to 20
// keeps 10.
template <class Occasion>
Sounds<Occasion> Resolve(const List<AudioBinding<Occasion>>& bindings, const RowIndex<int, AudioData>& byId) {
    Sounds<Occasion> sounds;
    for (const auto& binding : bindings)
        if (!sounds.Contains(binding.Event)) sounds.Add(binding.Event, byId.At(binding.AudioSourceId));
    return sounds;
}

// Owners are not merged: if a SourceId is listed twice, the first entry supplies its whole set and
// the bindings of the second are ignored, even for events that the first lacks.
template <class Occasion>
Map<int, Sounds<Occasion>> Resolve(const List<AudioBindings<Occasion>>& owners,
                                   const RowIndex<int, AudioData>& byId) {
    Map<int, Sounds<Occasion>> sounds;
    for (const auto& owner : owners)
        if (!sounds.Contains(owner.SourceId)) sounds.Add(owner.SourceId, Resolve(owner.items, byId));
    return sounds;
}

// Null has two causes that the caller cannot tell apart: the id has no bindings at all, or it has
// some but none for this event.
template <class Occasion>
Ptr<AudioData> Lookup(const Map<int, Sounds<Occasion>>& owners, int id, Occasion event) {
    const Sounds<Occasion>* sounds = owners.Find(id);
    return sounds ? sounds->ValueOr(event) : nullptr;
}

} // namespace

// The index by sound id must be complete before the four Resolve calls, which all read it. It can
// be local because the resolved maps hold the rows and not the ids. Assigning whole maps also
// drops what an earlier run left.
void AudioConfigData::OnAfterDeserialize() {
    RowIndex<int, AudioData> byId;
    IndexRows(byId, Datas, &AudioData::Id, OnDuplicate::KeepFirst);
    _blocks = Resolve(blockAudios, byId);
    _players = Resolve(playerAudios, byId);
    _guns = Resolve(gunAudios, byId);
    _ui = Resolve(uiAudios, byId);
}

Ptr<AudioData> AudioConfigData::GetPlayer(int id, PlayerAudioEvent event) const {
    return Lookup(_players, id, event);
}

Ptr<AudioData> AudioConfigData::GetGun(int id, GunAudioEvent event) const { return Lookup(_guns, id, event); }

Ptr<AudioData> AudioConfigData::GetBlockEvent(int id, BlockAudioEvent event) const {
    return Lookup(_blocks, id, event);
}

void AnimationInformation::Describe(engine::Type<AnimationInformation>& type) {
    type.Field("Id", &AnimationInformation::Id)
        .Field("Action", &AnimationInformation::Action)
        .Field("Length", &AnimationInformation::Length)
        .Field("Priority", &AnimationInformation::Priority);
}

void RoleAnimations::Describe(engine::Type<RoleAnimations>& type) {
    type.Field("Id", &RoleAnimations::Id).Field("animations", &RoleAnimations::animations);
}

void AnimationConfigData::Describe(engine::Type<AnimationConfigData>& type) {
    type.Field("datas", &AnimationConfigData::datas);
}

// The map is cleared first because TryAdd keeps what is already there, so a second run would
// otherwise go on serving old rows. Entries with the same role Id are merged action by action, the
// first animation for an action winning. A role with no animations gets no entry.
void AnimationConfigData::OnAfterDeserialize() {
    _byRole.clear();
    for (const Ptr<RoleAnimations>& role : datas)
        for (const Ptr<AnimationInformation>& animation : role->animations)
            _byRole.GetOrAdd(role->Id).TryAdd(animation->Action, animation);
}

void EffectData::Describe(engine::Type<EffectData>& type) {
    type.Field("Id", &EffectData::Id)
        .Field("SourceName", &EffectData::SourceName)
        .Field("MaxCount", &EffectData::MaxCount);
}

void EffectConfigData::Describe(engine::Type<EffectConfigData>& type) {
    type.Field("EffectDataList", &EffectConfigData::EffectDataList);
}

void EffectConfigData::OnAfterDeserialize() {
    IndexRows(_effectDictionary, EffectDataList, &EffectData::Id, OnDuplicate::KeepFirst);
}

void BackgroundUIData::Describe(engine::Type<BackgroundUIData>& type) {
    type.Field("Id", &BackgroundUIData::Id)
        .Field("Path", &BackgroundUIData::Path)
        .Field("ResourceId", &BackgroundUIData::ResourceId)
        .Field("Info", &BackgroundUIData::Info)
        .Field("isRandom", &BackgroundUIData::isRandom);
}

void BackgroundUIConfigData::Describe(engine::Type<BackgroundUIConfigData>& type) {
    type.Field("backgroundDatas", &BackgroundUIConfigData::backgroundDatas);
}

void BackgroundUIConfigData::OnAfterDeserialize() {
    IndexRows(_backgroundDic, backgroundDatas, &BackgroundUIData::Id, OnDuplicate::KeepFirst);
}

// Gives a ResourceId, not the row's Id. It draws from the list rather than the index, so a
// ResourceId found in two rows marked isRandom enters the draw twice.
int BackgroundUIConfigData::GetRandom() const {
    List<int> candidates;
    for (const Ptr<BackgroundUIData>& row : backgroundDatas)
        if (row->isRandom) candidates.push_back(row->ResourceId);
    return candidates[engine::Random::Range(0, candidates.Count())];
}

void EmitterUIData::Describe(engine::Type<EmitterUIData>& type) {
    type.Field("Id", &EmitterUIData::Id)
        .Field("ResourceId", &EmitterUIData::ResourceId)
        .Field("Path", &EmitterUIData::Path)
        .Field("Info", &EmitterUIData::Info);
}

void EmitterUIConfigData::Describe(engine::Type<EmitterUIConfigData>& type) {
    type.Field("datas", &EmitterUIConfigData::datas);
}

// The key is ResourceId rather than Id, so emitters that share a resource collapse into the first
// of them.
void EmitterUIConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &EmitterUIData::ResourceId, OnDuplicate::KeepFirst);
}

void MusicCopyright::Describe(engine::Type<MusicCopyright>& type) {
    type.Field("Name", &MusicCopyright::Name)
        .Field("Copyright", &MusicCopyright::Copyright)
        .Field("IsShow", &MusicCopyright::IsShow);
}

void MusicCopyrightConfigData::Describe(engine::Type<MusicCopyrightConfigData>& type) {
    type.Field("datas", &MusicCopyrightConfigData::datas);
}

void MusicCopyrightConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &MusicCopyright::Name, OnDuplicate::KeepFirst);
}

} // namespace Script
