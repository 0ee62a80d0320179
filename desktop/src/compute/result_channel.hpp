#pragma once
// The result channel: many senders (one per worker), one receiver (the
// interface). Unbounded, so a worker never waits to hand over its one message;
// the receiver drains it without waiting at the start of each frame.
//
//   auto [tx, rx] = result_channel();  tx.send(msg) -> true;  rx.try_receive() -> msg
//   after rx is destroyed: tx.send(msg) -> false, the message is dropped
#include <memory>
#include <optional>

#include "compute/messages.hpp"

namespace velmor {

struct ResultChannelState;

// A sending end; copies send into the same channel. A default-made sender
// belongs to no channel and drops everything.
class ResultSender {
public:
    ResultSender() = default;
    explicit ResultSender(std::shared_ptr<ResultChannelState> state) : state_(std::move(state)) {}
    // Queues the message; false (message dropped) when the receiver is gone.
    bool send(ResultMessage message) const;

private:
    std::shared_ptr<ResultChannelState> state_;
};

// The receiving end; destroying it closes the channel for every sender.
class ResultReceiver {
public:
    explicit ResultReceiver(std::shared_ptr<ResultChannelState> state) : state_(std::move(state)) {}
    ResultReceiver(ResultReceiver&&) noexcept = default;
    ResultReceiver& operator=(ResultReceiver&& other) noexcept;
    ResultReceiver(const ResultReceiver&) = delete;
    ResultReceiver& operator=(const ResultReceiver&) = delete;
    ~ResultReceiver();

    // The oldest queued message, or none at once when the queue is empty.
    std::optional<ResultMessage> try_receive();

private:
    void close();
    std::shared_ptr<ResultChannelState> state_;
};

struct ResultChannel {
    ResultSender sender;
    ResultReceiver receiver;
};

ResultChannel result_channel();

}  // namespace velmor
