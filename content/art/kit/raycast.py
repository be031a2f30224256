"""Exact intersection of parallel rays with solids. Points are rows (x, y, z, 1); a ray is point + t * direction."""
import numpy as np

EPSILON = 1e-6


def _span(shape, points, direction):
    """The values of t at which each ray enters and leaves a convex shape; it misses where enter >= leave."""
    enter, leave = np.full(len(points), -np.inf), np.full(len(points), np.inf)
    if len(shape.planes):
        rates = shape.planes @ direction
        rates[np.abs(rates) < EPSILON] = EPSILON
        crossings = (shape.planes / -rates[:, None]) @ points.T
        enter = crossings[rates < 0].max(0, initial=-np.inf)
        leave = crossings[rates > 0].min(0, initial=np.inf)
    if shape.quadric is None:
        return enter, leave
    pulled = shape.quadric @ direction
    a, b = direction @ pulled, points @ pulled
    a = a if abs(a) > 1e-9 else 1e-9
    discriminant = b * b - a * np.einsum("ij,ij->i", points @ shape.quadric, points)
    middle, half = -b / a, np.sqrt(np.maximum(discriminant, 0)) / abs(a)
    if a > 0:
        return np.maximum(enter, middle - half), np.minimum(leave, middle + half)
    # The ray is steeper than a cone's side, so it meets both nappes; the caps keep only one.
    first = enter < middle - half
    return np.where(first, enter, np.maximum(enter, middle + half)), np.where(
        first, np.minimum(leave, middle - half), leave
    )


def first_hit(solid, points, direction, start=-np.inf):
    """The least t from `start` at which each ray is inside the solid, or infinity."""
    enter, leave = _span(solid.shape, points, direction)
    enter = np.maximum(enter, start)
    gaps = [_span(hole, points, direction) for hole in solid.holes]
    for _ in range(min(len(gaps), 3)):  # leaving one hole may lead into another
        for opens, closes in gaps:
            enter = np.where((opens <= enter + EPSILON) & (enter < closes), closes, enter)
    return np.where(enter < leave - EPSILON, enter, np.inf)


def _nearest_face(shape, points):
    """Roughly how far each point is from the shape's surface, and the outward normal there."""
    distance, normal = np.full(len(points), -np.inf), np.zeros((len(points), 3))
    if len(shape.planes):
        planes = shape.planes / np.linalg.norm(shape.planes[:, :3], axis=1)[:, None]
        distances = planes @ points.T
        distance, normal = distances.max(0), planes[distances.argmax(0), :3]
    if shape.quadric is not None:
        gradient = points @ shape.quadric
        length = np.linalg.norm(gradient[:, :3], axis=1) + 1e-12
        curved = np.einsum("ij,ij->i", gradient, points) / (2 * length)
        normal = np.where((curved > distance)[:, None], gradient[:, :3] / length[:, None], normal)
        distance = np.maximum(distance, curved)
    return np.abs(distance), normal


def normals_at(solid, points):
    """Unit normals at points on the solid's surface."""
    distance, normal = _nearest_face(solid.shape, points)
    for hole in solid.holes:
        hole_distance, hole_normal = _nearest_face(hole, points)
        normal = np.where((hole_distance < distance - EPSILON)[:, None], -hole_normal, normal)
        distance = np.minimum(distance, hole_distance)
    return normal
