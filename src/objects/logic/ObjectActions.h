#pragma once

#include "objects/model/Pool.h"

namespace Script {

class EditObject;

/// A small pooled behaviour that runs on a level object each frame until it ends.
class BaseAction : public Counted {
public:
    enum class State { Init, Work, End };
    enum class EndCode { Complete, Cancel, Abort };
    static constexpr int TISSUE_MASK_BODY = 1, TISSUE_MASK_HANDLE = 2, TISSUE_MASK_FOOT = 4;

    IPool* pool = nullptr;
    EditObject* owner = nullptr;

    virtual int tissueMask() const { return TISSUE_MASK_BODY; }
    virtual int priority() const { return 0; }
    virtual void Clear() { owner = nullptr; }
    virtual bool CheckStart() const { return true; }
    virtual void Step() {}

    /// False if it has no owner, or declines.
    bool Start();
    void End(EndCode /*code*/) { _state = State::End; }
    bool isEnded() const { return _state == State::End; }
    void PoolRecycle();

private:
    State _state = State::Init;
};

/// Moves its owner by its velocity, which `acceleratedVelocity` wears down, until it stands or is blocked.
class ActionVelocityMove : public BaseAction {
public:
    int tissueMask() const override { return TISSUE_MASK_FOOT; }
    int priority() const override { return 1; }
    void Step() override;
};

class ActionPathMove : public BaseAction {};

/// Runs the actions of the object whose container it is on, at most one of each class.
class ActionManager : public engine::Component {
public:
    /// The object's manager, which is added at first use.
    static Ref<ActionManager> Of(EditObject& owner);

    /// Gives the running one if there is one, and nothing if a new one does not start.
    template <class T>
    Ptr<T> AddAction() {
        if (const int index = IndexOfAction<T>(); index >= 0) return _actions[index].As<T>();
        const Ptr<T> action = Pool<T>::instance().Take();
        action->pool = &Pool<T>::instance();
        return Adopt(action) ? action : nullptr;
    }
    template <class T>
    void RemoveAction() {
        if (const int index = IndexOfAction<T>(); index >= 0) RemoveAt(index);
    }
    template <class T>
    int IndexOfAction() const {
        return IndexOf(typeid(T));
    }

protected:
    void OnFrame() override;

private:
    bool Adopt(const Ptr<BaseAction>& action);
    int IndexOf(const std::type_info& type) const;
    void RemoveAt(int index);

    EditObject* _editObject = nullptr;
    List<Ptr<BaseAction>> _actions;
};

} // namespace Script
