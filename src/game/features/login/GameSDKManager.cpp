/*
 * Passes compliance results from the account service to the registered listeners. `InitSDK` has to
 * run first, since it subscribes to the results; `StartCheckCompliance` then asks for a check, and
 * the answer arrives later in `ComplianceCallback`. A pass is remembered until the next check or
 * logout.
 */
#include "game/features/login/GameSDKManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

#include <algorithm>

using namespace Engine;

// Created on first use and owned by the account service. If the service holds a client of another
// type, the cast throws.
GameSDKManager& GameSDKManager::Instance() {
    std::unique_ptr<Tracked>& client = AccountService::Get().client;
    if (!client)
        client = std::make_unique<GameSDKManager>();
    return dynamic_cast<GameSDKManager&>(*client);
}

void GameSDKManager::InitSDK() {
    if (hasInit_)
        return;
    const Json settings = AssetStore::Get().ReadJson("Config/Account.json");
    AccountService& service = AccountService::Get();
    service.Init({.clientId = settings["clientId"].As<std::string>(),
                  .clientToken = settings["clientToken"].As<std::string>(),
                  .showsSwitchAccount = false,
                  .usesAgeRanges = true});
    onResult_ = service.complianceResult.Subscribe([this](int code, const std::string&) { ComplianceCallback(code); });
    // Set last, so an attempt that throws while reading the settings can be repeated.
    hasInit_ = true;
}

void GameSDKManager::StartCheckCompliance(const std::string& userIdentifier) {
    // Cleared before asking, so an earlier pass does not count while the new answer is pending.
    hasCheckedCompliance_ = false;
    AccountService::Get().StartCompliance(userIdentifier);
}

void GameSDKManager::Logout() {
    hasCheckedCompliance_ = false;
    AccountService::Get().Logout();
}

void GameSDKManager::RegisterListener(IComplianceListener& listener) {
    Log::Info("register anit ui");
    // Only the pointer is kept: a listener must unregister before it is destroyed. One registered
    // twice is told twice, and each removal takes out one entry.
    restrictActionList_.push_back(&listener);
}

void GameSDKManager::UnRegisterListener(IComplianceListener& listener) {
    Log::Info("移除监听");
    if (const auto found = std::ranges::find(restrictActionList_, &listener); found != restrictActionList_.end())
        restrictActionList_.erase(found);
}

void GameSDKManager::ComplianceCallback(int code) {
    switch (code) {
    case Compliance::kPassed:
        // Set before the listeners are told, because `LoginScene::OnEnterGame` reads it during
        // that very call.
        hasCheckedCompliance_ = true;
        Log::Info("开始游戏");
        return Notify(EVENT_TYPE_HAS_COMPLIANCE);
    case Compliance::kExited:
    case Compliance::kSwitchAccount:
    case Compliance::kWindowClosed:
        Logout();
        return Stage::Get().LoadScene("Login");
    case Compliance::kAgeRestricted:
        return Notify(EVENT_TYPE_AGE_RESTRICT);
    case Compliance::kRequestFailed:
        return Notify(EVENT_TYPE_NETWORK_ERROR);
    default:
        return Log::Info("其他可选回调");
    }
}

void GameSDKManager::Notify(int type) const {
    // The loop walks the list itself, so a handler must not add or remove listeners.
    for (IComplianceListener* listener : restrictActionList_) {
        if (type == EVENT_TYPE_AGE_RESTRICT)
            Log::Info("show anit ui");
        listener->HandleAntiAddictionError(type);
    }
}
