// The result channel: a queue under a lock, shared by its ends.
#include "compute/result_channel.hpp"

#include <deque>
#include <mutex>

namespace velmor {

// Both ends hold this by shared pointer, so it outlives whichever goes first; lock guards the
// other two fields, and receiver_gone never returns to false.
struct ResultChannelState {
    std::mutex lock;
    std::deque<ResultMessage> queue;
    bool receiver_gone = false;
};

bool ResultSender::send(ResultMessage message) const {
    if (!state_) return false;
    std::lock_guard<std::mutex> guard(state_->lock);
    // Tested under the same lock as the push, so no message can slip in after close has emptied
    // the queue.
    if (state_->receiver_gone) return false;
    state_->queue.push_back(std::move(message));
    return true;
}

ResultReceiver& ResultReceiver::operator=(ResultReceiver&& other) noexcept {
    if (this != &other) {
        // Without this, senders of the old channel would keep queueing messages that nobody can
        // receive.
        close();
        state_ = std::move(other.state_);
    }
    return *this;
}

ResultReceiver::~ResultReceiver() { close(); }

void ResultReceiver::close() {
    // Null after a move, so destroying a moved-from receiver leaves the channel open for its new
    // owner.
    if (!state_) return;
    std::deque<ResultMessage> dropped;
    {
        std::lock_guard<std::mutex> guard(state_->lock);
        state_->receiver_gone = true;
        dropped.swap(state_->queue);  // released outside the lock
    }
    state_.reset();
}

std::optional<ResultMessage> ResultReceiver::try_receive() {
    if (!state_) return std::nullopt;
    std::lock_guard<std::mutex> guard(state_->lock);
    if (state_->queue.empty()) return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    ResultMessage message = std::move(state_->queue.front());
    state_->queue.pop_front();
    return message;
}

ResultChannel result_channel() {
    auto state = std::make_shared<ResultChannelState>();
    return {ResultSender(state), ResultReceiver(state)};
}

}  // namespace velmor
