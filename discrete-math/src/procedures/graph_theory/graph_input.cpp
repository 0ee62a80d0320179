/*
 * Builds the dict-of-dicts graph record from runtime values and looks up a user's vertex in it. An
 * edge has its labels trimmed, then passes the self-loop test, the entry of both ends and the
 * repetition test before its weight is stored; the first failure ends the reading. Both public
 * functions turn a label into text by str() and strip, so the number 1 and the text " 1 " name the
 * same vertex.
 */
#include "procedures/graph_theory/graph_input.hpp"

#include "handwritten/discrete_math/routines.hpp"
#include "procedures/frame/prelude.hpp"

namespace wy::dm {

namespace {

PyValueResult label_of(const PyValue& edge, int64_t i) {
    PyValue entry = TRY(py_getitem(edge, PyValue(i)));
    return method(make_str(py_str(entry)), "strip");
}

// The natural key of the depth-first routine refuses exactly the labels that
// hold a non-ASCII digit of any kind (decimal, letter or other numbers).
PyStatus require_plain_digits(const PyValue& label) {
    auto key = _nkey(label.text());
    if (!key.ok() && key.error().kind == ErrorKind::Unsupported)
        return value_error("the vertex name " + label.text() +
                           " uses a digit other than 0-9: write vertex names with the digits 0-9 and letters");
    // Only an Unsupported error is reworded as a digit refusal; other errors go back unchanged.
    if (!key.ok()) return key.error();
    return {};
}

// adj.setdefault(label, {}), refusing a new label that cannot be ordered.
PyResult<size_t> enter_vertex(DictObj& adj, const PyValue& label) {
    // A label already present passed the digit test when it was entered, so only its index is
    // needed.
    if (auto at = adj.find(label)) return *at;
    TRY(require_plain_digits(label));
    adj.append(label, py_dict_from_vec({}));
    return adj.items().size() - 1;
}

}  // namespace

PyValueResult parse_graph(const PyValue& edges, bool directed, bool weighted) {
    std::vector<PyValue> list = TRY(py_iter_items(edges));
    if (!weighted) {
        bool has_weight = false;
        // The loop does not stop at the first weight, so a later item whose length fails still
        // gives its own error.
        for (const PyValue& e : list) has_weight |= TRY(py_len(e)) == 3;
        if (has_weight) return value_error("this capability takes an unweighted graph: give edges without weights");
    }
    PyValue adj = py_dict_from_vec({});
    DictObj& vertices = adj.dict_obj();
    for (const PyValue& e : list) {
        PyValue u = TRY(label_of(e, 0));
        PyValue v = TRY(label_of(e, 1));
        if (u == v) return value_error("self-loop at " + u.text() + ": simple graphs only");
        size_t iu = TRY(enter_vertex(vertices, u));
        size_t iv = TRY(enter_vertex(vertices, v));
        // The references are taken only after both ends are entered, so no append to the outer
        // dict comes between taking and using them.
        DictObj& out_u = vertices.value_at(iu).dict_obj();
        DictObj& out_v = vertices.value_at(iv).dict_obj();
        // In a directed graph v->u may stand beside u->v, so only the successors of u are
        // searched.
        if (out_u.find(v) || (!directed && out_v.find(u)))
            return value_error("the edge " + u.text() + "-" + v.text() + " is given twice");
        PyValue weight(1.0);
        if (TRY(py_len(e)) == 3) {
            PyValue w = TRY(py_getitem(e, PyValue(int64_t{2})));
            weight = TRY(py_float(w));
        }
        out_u.append(v, weight);
        if (!directed) out_v.append(u, weight);
    }
    if (vertices.items().empty()) return value_error("the graph has no edges");
    if (static_cast<int64_t>(vertices.items().size()) > kMaxGraphVertices) return value_error("at most 400 vertices");
    return adj;
}

// Returns the trimmed label itself, ready to use as a key of adj, which must be a graph record.
PyValueResult vertex_of(const PyValue& adj, const PyValue& label) {
    PyValue s = TRY(method(make_str(py_str(label)), "strip"));
    if (!adj.dict_obj().find(s)) return value_error(s.text() + " is not a vertex of the graph");
    return s;
}

}  // namespace wy::dm
