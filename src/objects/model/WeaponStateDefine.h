/*
 * Lists the weapon states as a scoped enum; None is zero.
 */
#pragma once

namespace Script {

enum class WeaponStateDefine { None, Sword, Shoot, Pickaxe };

} // namespace Script
